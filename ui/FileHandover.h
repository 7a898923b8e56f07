#pragma once

#include <QObject>

class FileCommands;
class Prompts;
class QLabel;
class QWidget;
class SingleInstance;
class WindowMode;

// The files that later copies hand over: the window comes to the front and opens each as
// Open does, once it is browsing (not while the edit panel, the Info splash, a transfer or a
// modal box holds it); until then the status strip says the file waits.
class FileHandover : public QObject
{
    Q_OBJECT
public:
    FileHandover(QWidget& window, QLabel& status, WindowMode& mode, FileCommands& files,
                 SingleInstance& instance);

    // The later copy's side, when instance is held by another copy: hands path (a list file,
    // or empty) to it, or says the program is already running when there is none or the
    // running copy does not take it.
    static void giveToRunningCopy(SingleInstance& instance, Prompts& prompts, const QString& path);

private:
    void take(const QString& path);

    QWidget& m_window;
    QLabel& m_status;
    WindowMode& m_mode;
    FileCommands& m_files;
};
