#pragma once

#include <QObject>

class FileCommands;
class QWidget;
class SingleInstance;
class WindowMode;

// The files that later copies hand over: the window comes to the front and opens each as
// Open does, once it is browsing (not while the edit panel, the Info splash, a transfer or a
// modal box holds it).
class FileHandover : public QObject
{
    Q_OBJECT
public:
    FileHandover(QWidget& window, WindowMode& mode, FileCommands& files, SingleInstance& instance);

private:
    void take(const QString& path);

    QWidget& m_window;
    WindowMode& m_mode;
    FileCommands& m_files;
};
