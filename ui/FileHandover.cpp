#include "FileHandover.h"

#include "FileCommands.h"
#include "SingleInstance.h"
#include "WindowMode.h"

#include <QTimer>
#include <QWidget>

FileHandover::FileHandover(QWidget& window, WindowMode& mode, FileCommands& files, SingleInstance& instance)
    : QObject(&window), m_window(window), m_mode(mode), m_files(files)
{
    connect(&instance, &SingleInstance::fileHandedOver, this, &FileHandover::take);
}

void FileHandover::take(const QString& path)
{
    if (m_window.isMinimized()) m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
    // Opened from the event loop: the copy that handed it over is not kept waiting on our boxes.
    QTimer::singleShot(
        0, this, [this, path] { m_mode.whenBrowsing(this, [this, path] { m_files.openDropped(path); }); });
}
