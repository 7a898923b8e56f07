#include "ListDownload.h"

#include "FileWork.h"
#include "FtpRequest.h"
#include "Global.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "Session.h"
#include "Unit_waitmsg.h"
#include "WindowMode.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

ListDownload::ListDownload(Session& session, QWidget& content, QObject* parent)
    : ReceiverTransfer(session, content, parent)
{
    setObjectName(QStringLiteral("ListDownload"));
}

namespace {

// Folders the system's packages own: a program installed there shares them with everyone, so
// they are no place for the user's files even where the user may write (root).
bool underSystemPrefix(const QString& dir)
{
    static const char* const prefixes[] = {"/usr/", "/opt/", "/bin/", "/sbin/", "/lib/", "/lib64/", "/snap/"};
    const QString path = QFileInfo(dir).canonicalFilePath() + QLatin1Char('/');
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&path](const char* prefix) { return path.startsWith(QLatin1String(prefix)); });
}

} // namespace

QString ListDownload::localListPath(const QString& appDir)
{
    const QFileInfo app(appDir);
    QString dir = appDir;
    if (!app.isDir() || !app.isWritable() || underSystemPrefix(appDir)) {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
    }
    return QDir(dir).filePath(QLatin1String(kRemoteListName));
}

void ListDownload::btndownloadClick()
{
    if (!mayStart()) return;
    if (!m_session.document.mayLoseChanges(ListDocument::proceedQuestion())) return;
    showWait(tr(" Loading list from remote server ....."));
    if (!GetFile()) finish();
}

bool ListDownload::GetFile()
{
    LocalFileName = localListPath(m_session.settings.AppDir);
    const std::optional<FtpRequest> request = requestFor(LocalFileName);
    if (!request) return false;
    Timer_timeout.start();
    FtpClient.start(*request);
    return true;
}

void ListDownload::openRetrievedList()
{
    // The local copy is read as a Velta list, replacing or merging as the last Open or Sync
    // chose; a copy that cannot be read is an FTP error, not a file error.
    FileWork::read(m_session, ReadSource::file(LocalFileName), *ListFormats::byName(QStringLiteral("uiptv")),
                   false, [this](std::optional<ReadResult> result) {
                       if (result == ReadResult::Failed) ftpError();
                       finish();
                   });
}

void ListDownload::FtpClientRequestDone(const FtpOutcome& outcome)
{
    switch (outcome.kind) {
    case FtpOutcome::Kind::Retrieved:
        openRetrievedList();
        return;
    case FtpOutcome::Kind::Refused:
        showRefusal(outcome);
        break;
    case FtpOutcome::Kind::TooLarge:
        m_session.prompts.error(
            tr("The list on the receiver is too large to be a service list; it was not loaded."));
        break;
    case FtpOutcome::Kind::Incomplete:
        m_session.prompts.error(tr("The list received from the receiver was incomplete; it was "
                                   "not loaded and the earlier copy was kept."));
        break;
    case FtpOutcome::Kind::ClientFailed:
    case FtpOutcome::Kind::Sent: // no send runs here
    case FtpOutcome::Kind::WrongSize:
        ftpError();
        break;
    case FtpOutcome::Kind::Cancelled:
        return;
    }
    finish();
}

void ListDownload::Timer_timeoutTimer()
{
    finish();
}

void ListDownload::ftpError()
{
    m_session.prompts.error(tr("FTP Error !"));
    FtpClient.cancel();
}
