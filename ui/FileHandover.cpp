#include "FileHandover.h"

#include "EditorCommands.h"
#include "FileCommands.h"
#include "SingleInstance.h"
#include "Unit_Main.h"
#include "WindowMode.h"

#include <QTimer>

FileHandover::FileHandover(TForm_Main& window, SingleInstance& instance) : QObject(&window), m_window(window)
{
    connect(&instance, &SingleInstance::fileHandedOver, this, &FileHandover::take);
}

void FileHandover::take(const QString& path)
{
    if (m_window.isMinimized()) m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
    // Opened from the event loop: the copy that handed it over is not kept waiting on our boxes.
    QTimer::singleShot(0, this, [this, path] {
        m_window.mode().whenBrowsing(this, [this, path] { m_window.commands().files().openDropped(path); });
    });
}
