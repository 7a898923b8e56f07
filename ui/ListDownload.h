#pragma once

#include "ReceiverTransfer.h"

// The Download command: fetches the receiver's list over FTP into the local copy and opens
// it, while the wait window covers the main window.
class ListDownload : public ReceiverTransfer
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

    QString LocalFileName; // the local copy of the last download

private:
    // Reads the local copy off the window's thread; the download finishes once it is in.
    void openRetrievedList();
    void FtpClientRequestDone(const FtpOutcome& outcome) override;
    void Timer_timeoutTimer() override;
    void ftpError();
};
