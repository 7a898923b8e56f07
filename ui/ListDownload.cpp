#include "ListDownload.h"

#include "FtpRequest.h"
#include "Global.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "Session.h"
#include "Unit_waitmsg.h"
#include "WindowMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

ListDownload::ListDownload(Session& session, QWidget& content, QObject* parent)
    : QObject(parent), m_session(session), m_content(content)
{
    setObjectName(QStringLiteral("ListDownload"));
    Timer_timeout.setInterval(30000);
    Timer_timeout.setSingleShot(true);
    connect(&Timer_timeout, &QTimer::timeout, this, &ListDownload::Timer_timeoutTimer);
    connect(&FtpClient, &FtpTransfer::finished, this, &ListDownload::FtpClientRequestDone);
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
    Global& g = m_session.settings;
    // One download at a time: the wait window disables the window's content, and this holds
    // off anything that gets past it.
    if (Timer_timeout.isActive()) return;
    if (!m_session.document.mayLoseChanges(ListDocument::proceedQuestion())) return;
    m_busy.emplace(m_session.mode);
    const QRect area = m_session.window.geometry();
    ShowWaitMsg(g, area.top(), area.left(), area.height(), area.width(), QStringLiteral("Kivora"),
                QStringLiteral(" Loading list from remote server ....."), &m_content);
    if (!GetFile()) {
        g.WaitBusy = false;
        m_busy.reset();
    }
}

bool ListDownload::GetFile()
{
    const Global& g = m_session.settings;
    LocalFileName = localListPath(g.AppDir);
    const FtpRequest request{
        g.FtpHost, g.FtpPort, g.FtpUser, g.FtpPassword, g.FtpPassive == QLatin1String("1"), LocalFileName};
    // Settings that cannot reach any server are refused now rather than after the time-out.
    if (const QString problem = request.problem(); !problem.isEmpty()) {
        m_session.prompts.error(problem);
        return false;
    }
    Timer_timeout.start();
    FtpClient.start(request);
    return true;
}

bool ListDownload::openRetrievedList()
{
    // The local copy is read as a Velta list, replacing or merging as the last Open or Sync
    // chose; a copy that cannot be read is an FTP error, not a file error.
    QFile file(LocalFileName);
    return file.open(QIODevice::ReadOnly) &&
           m_session.document.readFrom(file, *ListFormats::byName(QStringLiteral("uiptv")), LocalFileName) !=
               ReadResult::Failed;
}

void ListDownload::FtpClientRequestDone(const FtpOutcome& outcome)
{
    // The boxes show while the wait window is still up; the time-out may not cut into them.
    Timer_timeout.stop();
    switch (outcome.kind) {
    case FtpOutcome::Kind::Retrieved:
        if (!openRetrievedList()) ftpError();
        break;
    case FtpOutcome::Kind::Refused:
        m_session.prompts.error(QStringLiteral("Error #%1").arg(outcome.code));
        break;
    case FtpOutcome::Kind::TooLarge:
        m_session.prompts.error(
            QStringLiteral("The list on the receiver is too large to be a service list; it was not loaded."));
        break;
    case FtpOutcome::Kind::Incomplete:
        m_session.prompts.error(QStringLiteral("The list received from the receiver was incomplete; it was "
                                               "not loaded and the earlier copy was kept."));
        break;
    case FtpOutcome::Kind::ClientFailed:
        ftpError();
        break;
    case FtpOutcome::Kind::Cancelled:
        return;
    }
    finish();
}

void ListDownload::Timer_timeoutTimer()
{
    // The exchange is dropped with the wait, so nothing of it can show up later.
    FtpClient.cancel();
    finish();
}

void ListDownload::ftpError()
{
    m_session.prompts.error(QStringLiteral("FTP Error !"));
    FtpClient.cancel();
}

void ListDownload::finish()
{
    Timer_timeout.stop();
    m_session.settings.WaitBusy = false;
    m_busy.reset();
}
