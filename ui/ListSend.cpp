/*
 * Sends the list to the receiver over FTP, with a local file named for a backup of the list
 * already there. sendClick makes its checks, asks the user, builds the whole image in memory and
 * starts the transfer and its timer. The end comes later, through FtpClientRequestDone or
 * Timer_timeoutTimer, which tell the user what happened and close the transfer with finish; the
 * members set by the click carry the count, size and backup path to those messages.
 */
#include "ListSend.h"

#include "FtpRequest.h"
#include "Global.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "ReceiverBackups.h"
#include "SaveLossBox.h"
#include "ServiceList.h"
#include "Session.h"
#include "ShownCount.h"
#include "VeltaFile.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

ListSend::ListSend(Session& session, QWidget& content, QObject* parent)
    : ReceiverTransfer(session, content, parent)
{
    setObjectName(QStringLiteral("ListSend"));
}

// Gives only the path; sendClick makes the folder before a request is built on it.
QString ListSend::backupFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("receiver-backups"));
}

void ListSend::sendClick()
{
    if (!mayStart()) return;
    const int rows = m_session.services().RowCount();
    if (rows <= 0) {
        m_session.prompts.error(tr("There are no services to send."));
        return;
    }
    const bool admin = m_session.settings.AdminMode;
    // The stored count, not the number of rows, is held against the USB threshold and named in the
    // question and the final message.
    const int count = VeltaFile::storedCount(rows, admin);
    // Such a list only goes to the receiver on a USB device: the boxes a save shows say so.
    if (count > VeltaFile::UsbThreshold) {
        VeltaFile::showLimitBoxes(rows, admin, m_session.prompts);
        return;
    }
    const QString folder = backupFolder();
    QDir().mkpath(folder);
    const std::optional<FtpRequest> request =
        requestFor(ReceiverBackups::pathFor(folder, QDateTime::currentDateTime()));
    if (!request) return;
    if (!m_session.prompts.confirm(
            tr("Send %1 to the receiver at %2 ?").arg(ShownCount::services(count), request->host)))
        return;
    // The image is built only after the user has agreed, and the bytes sent are those of this
    // moment.
    const QByteArray image =
        m_session.document.image(*ListFormats::bySaveName(QStringLiteral("velta")), admin);
    showSaveLosses(m_session.document, m_session.prompts);
    // These outlive the click: the closing message needs them when count, image and request are
    // gone.
    m_count = count;
    m_bytes = image.size();
    m_backupPath = request->localFile;
    showWait(tr(" Sending list to remote server ....."));
    // Started only now, so the time the user takes over the question does not count against the
    // receiver.
    Timer_timeout.start();
    FtpClient.send(*request, image);
}

void ListSend::FtpClientRequestDone(const FtpOutcome& outcome)
{
    Prompts& prompts = m_session.prompts;
    switch (outcome.kind) {
    case FtpOutcome::Kind::Sent:
        prompts.information(
            outcome.backedUp
                ? tr("%1 sent to the receiver.\nIts earlier list is kept in %2")
                      .arg(ShownCount::services(m_count), QDir::toNativeSeparators(m_backupPath))
                : tr("%1 sent to the receiver.\nIt held no list before: there was nothing to back up.")
                      .arg(ShownCount::services(m_count)));
        break;
    case FtpOutcome::Kind::Refused:
        showRefusal(outcome);
        break;
    case FtpOutcome::Kind::WrongSize:
        // A negative remoteSize stands for a size the receiver did not tell, so it gets its own
        // words instead of being shown as a number of bytes.
        prompts.error(
            outcome.remoteSize < 0
                ? tr("The receiver did not tell the size of the file it stored: its list was left as it "
                     "was.")
                : tr("The receiver stored %1 bytes of the %2 sent: its list was left as it was.")
                      .arg(outcome.remoteSize)
                      .arg(m_bytes));
        break;
    case FtpOutcome::Kind::TooLarge:
        prompts.error(
            tr("The list on the receiver is too large to be a service list: it could not be backed up, "
               "and nothing was sent."));
        break;
    case FtpOutcome::Kind::ClientFailed:
    case FtpOutcome::Kind::Retrieved: // no download runs here
    case FtpOutcome::Kind::Incomplete:
        prompts.error(tr("The receiver's list could not be backed up in %1: nothing was sent.")
                          .arg(QDir::toNativeSeparators(m_backupPath)));
        break;
    // The one outcome that gives no message and does not reach finish below.
    case FtpOutcome::Kind::Cancelled:
        return;
    }
    finish();
}

// The timer's interval is in milliseconds and is rounded up to whole seconds for the message: 1500
// gives (1500 + 999) / 1000 = 2, while 1000 stays 1.
void ListSend::Timer_timeoutTimer()
{
    // Unlike a download, a send that stops must say so: the user cannot see it otherwise.
    m_session.prompts.error(tr("The receiver did not answer within %1: the sending was stopped.")
                                .arg(ShownCount::seconds((Timer_timeout.interval() + 999) / 1000)));
    finish();
}
