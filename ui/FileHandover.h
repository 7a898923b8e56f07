#pragma once

#include <QObject>

class SingleInstance;
class TForm_Main;

// The files that later copies hand over: the window comes to the front and opens each as
// Open does, once it is browsing (not while the edit panel, the Info splash, a transfer or a
// modal box holds it).
class FileHandover : public QObject
{
    Q_OBJECT
public:
    FileHandover(TForm_Main& window, SingleInstance& instance);

private:
    void take(const QString& path);

    TForm_Main& m_window;
};
