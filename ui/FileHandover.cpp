#include "FileHandover.h"

#include "EditorCommands.h"
#include "FileCommands.h"
#include "SingleInstance.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QToolBar>

FileHandover::FileHandover(TForm_Main& window, SingleInstance& instance) : QObject(&window), m_window(window)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &FileHandover::openWhenFree);
    connect(&instance, &SingleInstance::fileHandedOver, this, &FileHandover::take);
}

void FileHandover::take(const QString& path)
{
    m_pending << path;
    if (m_window.isMinimized()) m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
    // Opened from the event loop: the copy that handed it over is not kept waiting on our boxes.
    m_retry.start(0);
}

void FileHandover::openWhenFree()
{
    if (m_pending.isEmpty()) return;
    if (!m_window.toolbar()->isEnabled() || QApplication::activeModalWidget()) {
        m_retry.start(200);
        return;
    }
    m_window.commands().files().openDropped(m_pending.takeFirst());
    if (!m_pending.isEmpty()) m_retry.start(0);
}
