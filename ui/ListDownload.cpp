#include "ListDownload.h"

#include "FtpRequest.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "Unit_Main.h"
#include "Unit_waitmsg.h"
#include "WindowMode.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

ListDownload::ListDownload(TForm_Main& main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("ListDownload"));
    Timer_timeout.setInterval(30000);
    Timer_timeout.setSingleShot(true);
    connect(&Timer_timeout, &QTimer::timeout, this, &ListDownload::Timer_timeoutTimer);
    connect(&FtpClient, &FtpTransfer::finished, this, &ListDownload::FtpClientRequestDone);
}

QString ListDownload::localListPath(const QString& appDir)
{
    const QFileInfo app(appDir);
    QString dir = appDir;
    if (!app.isDir() || !app.isWritable()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
    }
    return QDir(dir).filePath(QLatin1String(kRemoteListName));
}

void ListDownload::btndownloadClick()
{
    Global& g = m_main.global();
    if (!m_main.document().mayLoseChanges(ListDocument::proceedQuestion())) return;
    // Results from the background wait until the received list is in.
    const WindowMode::BusyScope busy(m_main.mode());
    const QRect area = m_main.geometry();
    ShowWaitMsg(g, area.top(), area.left(), area.height(), area.width(), QStringLiteral("Kivora"),
                QStringLiteral(" Loading list from remote server ....."), m_main.header());
    if (GetFile() && !openRetrievedList()) ftpError();
    g.WaitBusy = false;
}

bool ListDownload::GetFile()
{
    const Global& g = m_main.global();
    LocalFileName = localListPath(g.AppDir);
    const FtpRequest request{
        g.FtpHost, g.FtpPort, g.FtpUser, g.FtpPassword, g.FtpPassive == QLatin1String("1"), LocalFileName};
    // Settings that cannot reach any server are refused now rather than after the time-out.
    if (const QString problem = request.problem(); !problem.isEmpty()) {
        m_main.prompts().error(problem);
        return false;
    }
    FtpDone = false;
    FtpStop = false;
    Timer_timeout.start();
    FtpClient.start(request);
    QEventLoop wait;
    m_wait = &wait;
    wait.exec();
    m_wait = nullptr;
    Timer_timeout.stop();
    // The loop also ends when the application quits: nothing may report after that.
    if (!FtpDone && !FtpStop) FtpClient.cancel();
    return FtpDone;
}

bool ListDownload::openRetrievedList()
{
    // The local copy is read as a Velta list, replacing or merging as the last Open or Sync
    // chose; a copy that cannot be read is an FTP error, not a file error.
    QFile file(LocalFileName);
    return file.open(QIODevice::ReadOnly) &&
           m_main.document().readFrom(file, *ListFormats::byName(QStringLiteral("uiptv")), LocalFileName) !=
               ReadResult::Failed;
}

void ListDownload::FtpClientRequestDone(const FtpOutcome& outcome)
{
    switch (outcome.kind) {
    case FtpOutcome::Kind::Retrieved:
        FtpDone = true;
        stopWaiting();
        break;
    case FtpOutcome::Kind::Refused:
        FtpStop = true;
        stopWaiting();
        m_main.prompts().error(QStringLiteral("Error #%1").arg(outcome.code));
        break;
    case FtpOutcome::Kind::TooLarge:
        FtpStop = true;
        stopWaiting();
        m_main.prompts().error(
            QStringLiteral("The list on the receiver is too large to be a service list; it was not loaded."));
        break;
    case FtpOutcome::Kind::Incomplete:
        FtpStop = true;
        stopWaiting();
        m_main.prompts().error(QStringLiteral("The list received from the receiver was incomplete; it was "
                                              "not loaded and the earlier copy was kept."));
        break;
    case FtpOutcome::Kind::ClientFailed:
        FtpStop = true;
        stopWaiting();
        ftpError();
        break;
    case FtpOutcome::Kind::Cancelled:
        break;
    }
}

void ListDownload::Timer_timeoutTimer()
{
    // The exchange is dropped with the wait, so nothing of it can show up later.
    FtpClient.cancel();
    FtpStop = true;
    stopWaiting();
}

void ListDownload::ftpError()
{
    m_main.prompts().error(QStringLiteral("FTP Error !"));
    FtpClient.cancel();
}

void ListDownload::stopWaiting()
{
    Timer_timeout.stop();
    if (m_wait) m_wait->quit();
}
