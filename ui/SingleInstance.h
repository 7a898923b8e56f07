#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// Detects a running copy by the name "KIVORA", per user. A lock file whose owner died is
// taken over, so a crashed copy never blocks the next start. The copy that holds the name
// listens on a local socket beside the lock, where a later copy hands over its file.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = QStringLiteral("KIVORA"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now holds the name; false when another copy holds it.
    bool acquire();
    // Hands path to the copy that holds the name; true once that copy has taken it.
    bool handOver(const QString& path, int timeoutMs = 3000);
    QString lockPath() const { return m_path; }

signals:
    // A later copy handed over this file.
    void fileHandedOver(const QString& path);

private:
    void listen();
    void receive();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
