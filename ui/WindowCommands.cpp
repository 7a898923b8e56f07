/*
 * Carries out the window-wide commands by passing each one to the session's window, the toolbar,
 * the key help or a stored callback.
 */
#include "WindowCommands.h"

#include "Global.h"
#include "KeyHelp.h"
#include "KeyboardToolbar.h"
#include "PlayCommand.h"
#include "Session.h"

#include <QWidget>

WindowCommands::WindowCommands(Session& session, KeyboardToolbar& toolbar)
    : QObject(&session.window), m_session(session), m_toolbar(toolbar)
{
}

// The leading :: calls the free function; without it the name would mean this method.
void WindowCommands::btnplayClick()
{
    ::btnplayClick(m_session.services(), m_session.settings.AdminMode, m_session.prompts, &m_session.window);
}

void WindowCommands::btninfoClick()
{
    // Does nothing until setInfoCommand has supplied a callback.
    if (m_info) m_info();
}

void WindowCommands::NxGl_ExitClick()
{
    m_session.window.close();
}

void WindowCommands::showHelp(const CommandActions& actions)
{
    KeyHelp::showFor(m_session.window, actions);
}

void WindowCommands::focusToolbar()
{
    m_toolbar.focusFirstButton();
}
