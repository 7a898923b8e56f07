#pragma once

#include <QObject>
#include <functional>

class TForm_Main;
class TForm_Splash;

// The main window's Info button: replays the splash over the main window with the toolbar
// shut off, so no command can start and Info cannot be pressed again during the run.
// Lives as a child of the main window, wired to its "btninfo" action.
class InfoCommand : public QObject
{
    Q_OBJECT
public:
    explicit InfoCommand(TForm_Main& main);

    // Runs on each new splash before it plays; tests shorten its timings here.
    std::function<void(TForm_Splash&)> prepareSplash;

    // The splash is freed and the toolbar enabled again even when the run fails.
    void btninfoClick();

private:
    TForm_Main& m_main;
};
