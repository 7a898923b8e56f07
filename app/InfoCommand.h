#pragma once

#include <QObject>
#include <functional>

class QWidget;
class TForm_Splash;
struct Session;

// The main window's Info button: replays the splash over the main window with the toolbar
// shut off, so no command can start and Info cannot be pressed again during the run.
// Lives as a child of the main window, which runs it for its Info button.
class InfoCommand : public QObject
{
    Q_OBJECT
public:
    InfoCommand(Session& session, QWidget& toolbar);

    // Runs on each new splash before it plays; tests shorten its timings here.
    std::function<void(TForm_Splash&)> prepareSplash;

    // The splash is freed and the toolbar enabled again even when the run fails.
    void btninfoClick();

private:
    Session& m_session;
    QWidget& m_toolbar;
};
