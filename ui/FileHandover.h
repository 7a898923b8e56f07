#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class SingleInstance;
class TForm_Main;

// The files that later copies hand over: the window comes to the front and opens each as
// Open does, once it is free for it (not while the edit panel or the Info splash holds the
// toolbar, nor under a modal box).
class FileHandover : public QObject
{
    Q_OBJECT
public:
    FileHandover(TForm_Main& window, SingleInstance& instance);

private:
    void take(const QString& path);
    void openWhenFree();

    TForm_Main& m_window;
    QStringList m_pending;
    QTimer m_retry;
};
