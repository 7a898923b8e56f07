#include "FileHandover.h"

#include "FileCommands.h"
#include "Prompts.h"
#include "SingleInstance.h"
#include "WindowMode.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QWidget>

FileHandover::FileHandover(QWidget& window, QLabel& status, WindowMode& mode, FileCommands& files,
                           SingleInstance& instance)
    : QObject(&window), m_window(window), m_status(status), m_mode(mode), m_files(files)
{
    connect(&instance, &SingleInstance::fileHandedOver, this, &FileHandover::take);
}

void FileHandover::giveToRunningCopy(SingleInstance& instance, Prompts& prompts, const QString& path)
{
    if (path.isEmpty() || !instance.handOver(QFileInfo(path).absoluteFilePath()))
        prompts.error(tr("KIVORA is already running"));
}

void FileHandover::take(const QString& path)
{
    if (m_window.isMinimized()) m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
    // Opened from the event loop: the copy that handed it over is not kept waiting on our boxes.
    QTimer::singleShot(0, this, [this, path] {
        if (!m_mode.browsing()) {
            const QString shown = m_status.text();
            m_status.setText(tr("Waiting to open %1").arg(QDir::toNativeSeparators(path)));
            m_mode.whenBrowsing(this, [this, path, shown] {
                m_status.setText(shown); // the Open shows its own path once it has read the file
                m_files.openDropped(path);
            });
            return;
        }
        m_files.openDropped(path);
    });
}
