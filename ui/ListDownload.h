#pragma once

#include "FtpTransfer.h"
#include "WindowMode.h"

#include <QObject>
#include <QTimer>
#include <optional>

struct Session;

// The Download command: fetches the receiver's list over FTP into the local copy and opens
// it, while the wait window covers the main window. The command returns once the transfer
// has started; the transfer's end or Timer_timeout finishes it, so the user-interface thread
// never waits.
class ListDownload : public QObject
{
    Q_OBJECT
public:
    // The wait window covers content meanwhile.
    ListDownload(Session& session, QWidget& content, QObject* parent);

    void btndownloadClick();
    // Starts the transfer; false when the settings cannot reach any server.
    bool GetFile();
    // Where the local copy goes: the program's folder when it is the user's own (writable, and
    // not under a system prefix such as /usr), otherwise the user's data folder.
    static QString localListPath(const QString& appDir);

    QTimer Timer_timeout; // 30 s for the whole exchange; a test may shorten it
    FtpTransfer FtpClient;
    QString LocalFileName; // the local copy of the last download

private:
    bool openRetrievedList();
    void FtpClientRequestDone(const FtpOutcome& outcome);
    void Timer_timeoutTimer();
    void ftpError();
    void finish();

    Session& m_session;
    QWidget& m_content;
    // From the click to the transfer's end: results from the background wait until the
    // received list is in.
    std::optional<WindowMode::BusyScope> m_busy;
};
