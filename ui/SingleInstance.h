#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Detects a running copy by the name "KIVORA", per user. A lock file whose owner died is
// taken over, so a crashed copy never blocks the next start.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name = QStringLiteral("KIVORA"));
    ~SingleInstance();

    // True when this process now holds the name; false when another copy holds it.
    bool acquire();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
