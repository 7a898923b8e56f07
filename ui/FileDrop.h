#pragma once

#include <QObject>

class FileCommands;
class QWidget;

// Lets one local file be dropped on the main window and opens it. Drops are refused while
// the toolbar is disabled (the edit panel is open, or the splash runs).
class FileDrop : public QObject
{
    Q_OBJECT
public:
    FileDrop(QWidget& window, QWidget& toolbar, FileCommands& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_toolbar;
    FileCommands& m_files;
};
