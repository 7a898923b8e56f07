#pragma once

#include "FtpTransfer.h"

#include <QObject>
#include <QTimer>

class QEventLoop;
class TForm_Main;

// The Download command: fetches the receiver's list over FTP into the local copy and opens
// it, while the wait window covers the main window. The command waits in an event loop
// bounded by Timer_timeout.
class ListDownload : public QObject
{
    Q_OBJECT
public:
    explicit ListDownload(TForm_Main& main);

    void btndownloadClick();
    // Runs the transfer; true when the whole file arrived.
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
    void stopWaiting();

    TForm_Main& m_main;
    bool FtpDone = false;
    bool FtpStop = false;
    QEventLoop* m_wait = nullptr;
};
