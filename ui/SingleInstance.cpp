#include "SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& name)
{
    // The runtime folder is private to the user; the temporary folder is shared, so the
    // file name carries the user there.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString file = name + QStringLiteral(".lock");
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
        file = name + QLatin1Char('-') + qEnvironmentVariable("USER", QStringLiteral("user")) +
               QStringLiteral(".lock");
    }
    m_path = QDir(dir).filePath(file);
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale, never its age
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}
