/*
 * Frames an exchange with the receiver: the check before it, the wait window, the time-out and the
 * end. The transfer's end stops the timer and the time-out cancels the transfer, after which the
 * subclass's handler takes over. This class sets up and stops the timer but does not start it.
 */
#include "ReceiverTransfer.h"

#include "FtpRequest.h"
#include "Global.h"
#include "Prompts.h"
#include "Session.h"
#include "Unit_waitmsg.h"

#include <QWidget>

ReceiverTransfer::ReceiverTransfer(Session& session, QWidget& content, QObject* parent)
    : QObject(parent), m_session(session), m_content(content)
{
    Timer_timeout.setInterval(30000);
    Timer_timeout.setSingleShot(true);
    connect(&Timer_timeout, &QTimer::timeout, this, [this] {
        // The exchange is dropped with the wait, so nothing of it can show up later.
        FtpClient.cancel();
        Timer_timeoutTimer();
    });
    connect(&FtpClient, &FtpTransfer::finished, this, [this](const FtpOutcome& outcome) {
        // The boxes show while the wait window is still up; the time-out may not cut into them.
        Timer_timeout.stop();
        FtpClientRequestDone(outcome);
    });
}

bool ReceiverTransfer::mayStart() const
{
    // The timer belongs to this object, while WaitBusy sits in the session's settings and so also
    // tells of a wait that another command holds.
    return !Timer_timeout.isActive() && !m_session.settings.WaitBusy;
}

void ReceiverTransfer::showWait(const QString& message)
{
    m_busy.emplace(m_session.mode);
    const QRect area = m_session.window.geometry();
    ShowWaitMsg(m_session.settings, area.top(), area.left(), area.height(), area.width(),
                QStringLiteral("Kivora"), message, &m_content);
}

std::optional<FtpRequest> ReceiverTransfer::requestFor(const QString& localFile)
{
    const Global& g = m_session.settings;
    // Passive mode is on only when the setting is exactly the text "1".
    const FtpRequest request{
        g.FtpHost, g.FtpPort, g.FtpUser, g.FtpPassword, g.FtpPassive == QLatin1String("1"), localFile};
    if (const QString problem = request.problem(); !problem.isEmpty()) {
        m_session.prompts.error(problem);
        return std::nullopt;
    }
    return request;
}

void ReceiverTransfer::showRefusal(const FtpOutcome& outcome)
{
    m_session.prompts.error(tr("Error #%1").arg(outcome.code));
}

void ReceiverTransfer::finish()
{
    // Stopping a timer that has already run out does nothing, so this suits both endings. Clearing
    // WaitBusy is what lets mayStart agree again.
    Timer_timeout.stop();
    m_session.settings.WaitBusy = false;
    m_busy.reset();
}
