#pragma once

#include "FtpTransfer.h"
#include "WindowMode.h"

#include <QObject>
#include <QTimer>
#include <optional>

struct FtpRequest;
struct Session;

// What the receiver's commands share: the FTP client on its worker thread, the 30-second
// bound on the whole exchange, and the wait window over the main window from the click to
// the end. A command starts the transfer and returns; the transfer's end or Timer_timeout
// finishes it, so the user-interface thread never waits.
class ReceiverTransfer : public QObject
{
    Q_OBJECT
public:
    QTimer Timer_timeout; // 30 s for the whole exchange; a test may shorten it
    FtpTransfer FtpClient;

protected:
    // The wait window covers content meanwhile.
    ReceiverTransfer(Session& session, QWidget& content, QObject* parent);

    // False while a transfer of any receiver command holds the window: one at a time. The
    // wait window disables the window's content, and this holds off anything that gets past it.
    bool mayStart() const;
    // Holds the window busy under the wait window showing message.
    void showWait(const QString& message);
    // The request the settings make, for localFile; none, after an error box, when they
    // cannot reach any server: refused now rather than after the time-out.
    std::optional<FtpRequest> requestFor(const QString& localFile);
    // The server refused a command, or the network failed.
    void showRefusal(const FtpOutcome& outcome);
    // Ends the wait: the wait window goes at its next tick and the window is browsing again.
    void finish();

    virtual void FtpClientRequestDone(const FtpOutcome& outcome) = 0;
    virtual void Timer_timeoutTimer() = 0;

    Session& m_session;

private:
    QWidget& m_content;
    std::optional<WindowMode::BusyScope> m_busy;
};
