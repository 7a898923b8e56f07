#pragma once

#include <QObject>
#include <functional>

class CommandActions;
class KeyboardToolbar;
struct Session;

// The commands that work on the window as a whole: Play (which hides it meanwhile), Info,
// Exit, the F1 help and F10 to the toolbar.
class WindowCommands : public QObject
{
    Q_OBJECT
public:
    // Width of the gap before Exit: it keeps Exit at the right end of a wider window and
    // gives way in a narrower one.
    static constexpr int StretchingGap = 268;

    WindowCommands(Session& session, KeyboardToolbar& toolbar);

    void btnplayClick();
    // Info replays the splash, which belongs to the program above the window: the program
    // hands the command over once the window exists.
    void setInfoCommand(std::function<void()> run) { m_info = std::move(run); }
    void btninfoClick();
    void NxGl_ExitClick();
    // Shows the keys and buttons of actions, or raises the window already showing them.
    void showHelp(const CommandActions& actions);
    // The toolbar is reached from the keyboard as a menu bar is: its first button takes the
    // focus, Tab goes round the buttons, Space presses the one with the focus, Esc leaves.
    void focusToolbar();

private:
    Session& m_session;
    KeyboardToolbar& m_toolbar;
    std::function<void()> m_info;
};
