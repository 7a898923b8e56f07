/*
 * Plays a fresh splash over the main window, then cleans up through scope objects, so an exception
 * takes the same way out.
 */
#include "InfoCommand.h"

#include "Session.h"
#include "Unit_splash.h"
#include "WindowMode.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

InfoCommand::InfoCommand(Session& session, QWidget& toolbar)
    : QObject(&session.window), m_session(session), m_toolbar(toolbar)
{
    setObjectName(QStringLiteral("InfoCommand"));
}

void InfoCommand::btninfoClick()
{
    // Ends last, once the toolbar is back: what waited for the window runs then.
    const WindowMode::BusyScope busy(m_session.mode);
    // Turns null if the splash is deleted during its run, and deleting null does nothing.
    const QPointer<TForm_Splash> splash = new TForm_Splash(&m_session.window);
    m_toolbar.setEnabled(false);
    const auto restore = qScopeGuard([&] {
        delete splash.data();
        m_toolbar.setEnabled(true);
    });
    if (prepareSplash) prepareSplash(*splash);
    splash->Splash(m_session.settings);
}
