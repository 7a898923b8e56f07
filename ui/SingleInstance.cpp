#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// One line each way: the file's path, percent-encoded so any name fits on one line, then the
// running copy's word that it took it.
constexpr char kTaken[] = "taken\n";
constexpr qint64 kMaxPathBytes = 64 * 1024;

QString socketPath(const QString& lockPath)
{
    return lockPath.chopped(int(qstrlen(".lock"))) + QStringLiteral(".socket");
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent)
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
    if (m_lock->isLocked()) return true;
    if (!m_lock->tryLock(0)) return false;
    listen();
    return true;
}

void SingleInstance::listen()
{
    const QString path = socketPath(m_path);
    // Holding the lock, any socket left there belongs to a copy that died.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::receive);
    m_server->listen(path);
}

void SingleInstance::receive()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxPathBytes) socket->abort();
                return;
            }
            const QString path =
                QString::fromUtf8(QByteArray::fromPercentEncoding(socket->readLine().chopped(1)));
            socket->write(kTaken);
            socket->disconnectFromServer();
            if (!path.isEmpty()) emit fileHandedOver(path);
        });
    }
}

bool SingleInstance::handOver(const QString& path, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_path));
    if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;
    socket.write(path.toUtf8().toPercentEncoding() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    return reply == kTaken;
}
