/*
 * Serves canned HTTP/1.1 answers on loopback ports from one worker thread. Public methods run on
 * the caller's thread: work that creates or deletes sockets goes to the worker by a blocking
 * queued call, while the counters and the list body are shared through a mutex or an atomic. On
 * the worker, accept() wires up a connection, serve() cuts complete request heads from its buffer,
 * and answer() picks the reply by the first path segment. The constructor returns after the ports
 * are known, and the destructor has the worker delete its sockets and timers before the thread
 * ends.
 */
#include "LoopbackHttpServer.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <vector>
#include <zlib.h>

namespace {

// Counted from acceptance, not from the last activity, so a stream that is still being read ends
// too.
constexpr int kConnectionLifetimeMs = 20000;
// Restarted by each accepted connection, not by requests. It is longer than a connection's life,
// so the connections have ended by the time the ports close.
constexpr int kIdleLifetimeMs = 60000;
constexpr int kGateBoundMs = 10000;
// Used twice: as the limit on open connections over all ports together, and as the length of each
// listener's pending queue.
constexpr int kMaxConnections = 1000;

QByteArray reasonPhrase(int code)
{
    switch (code) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    // Other codes keep their number and get this filler, so /status/503 answers "503 Status".
    default:
        return "Status";
    }
}

// Builds a whole answer with its length, so the connection can carry further requests. Each header
// line in extra must end in CRLF, because the blank line before the body follows it directly.
QByteArray response(int code, const QByteArray& type, const QByteArray& body, const QByteArray& extra = {})
{
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reasonPhrase(code) + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
}

QByteArray redirect(const QByteArray& location)
{
    return response(302, "text/html", "moved", "Location: " + location + "\r\n");
}

// Asks the system rather than the event loop, which may not have seen a client's close yet
// when that client's next request comes in on another connection.
bool stillOpen(const QPointer<QTcpSocket>& s)
{
    if (!s || s->state() != QAbstractSocket::ConnectedState) return false;
    char byte;
    // MSG_PEEK leaves the byte in place for Qt to read later. A result of 0 means the peer has
    // closed; EAGAIN means the connection is open with nothing to read.
    const ssize_t n = ::recv(int(s->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

QByteArray picon(const QByteArray& kind)
{
    static const QHash<QByteArray, QByteArray> heads{
        {"png", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR")},
        {"jpeg", QByteArrayLiteral("\xff\xd8\xff\xe0\0\x10JFIF\0")},
        {"gif", "GIF89a\x10\0\x10\0"},
        {"bmp", QByteArrayLiteral("BM\x36\x03\0\0\0\0\0\0")},
        {"html", "<!DOCTYPE html><html><body>no logo here</body></html>"},
    };
    const auto it = heads.constFind(kind);
    // A kind that is not in the table is answered like an unknown path, which gives tests a
    // missing picture.
    if (it == heads.constEnd()) return response(404, "text/html", "<html>not found</html>");
    return response(200, kind == "html" ? "text/html" : "image/" + kind, *it + QByteArray(64, '\0'));
}

QByteArray gzipped(const QByteArray& body)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY); // 16: gzip
    // deflateBound() gives the worst case for this stream's settings, so a single deflate() with
    // Z_FINISH is enough and no output loop is needed. The spare room is cut off afterwards.
    QByteArray out(qsizetype(deflateBound(&z, uLong(body.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    z.avail_in = uInt(body.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// The size goes out in hex, so 64 bytes are announced as "40". An empty chunk would read as the
// end of the body, so callers pass at least one byte.
QByteArray chunk(QByteArrayView bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes.toByteArray() + "\r\n";
}

// Stops short of the blank line: sendList() adds the headers that tell how the body is framed,
// then the blank line itself.
constexpr char kListHead[] = "HTTP/1.1 200 OK\r\nContent-Type: audio/x-mpegurl\r\n";

} // namespace

// Belongs to the worker thread after construction. Listeners and timers are its children, and each
// connection is a child of its listener, so deleting the children takes down everything that has
// thread affinity.
class LoopbackHttpServer::Core : public QObject
{
public:
    // Filled in start() while the constructor waits and left alone afterwards, so other threads
    // read it without a lock.
    std::vector<quint16> ports;
    quint16 silent = 0;
    std::atomic<int> mostAtGate{0};

    // Must run on the worker thread, because sockets and timers belong to the thread that creates
    // them.
    void start(int portCount, int gateSize)
    {
        m_gateSize = gateSize;
        for (int i = 0; i < portCount; ++i)
            ports.push_back(listen(false));
        silent = listen(true);
        m_idle = new QTimer(this);
        m_idle->setSingleShot(true);
        connect(m_idle, &QTimer::timeout, this, [this] {
            // Finds the silent and the TLS listeners as well, since QSslServer derives from
            // QTcpServer.
            for (QTcpServer* server : findChildren<QTcpServer*>(Qt::FindDirectChildrenOnly))
                server->deleteLater(); // its connections with it
        });
        m_idle->start(kIdleLifetimeMs);
        m_gateTimer = new QTimer(this);
        m_gateTimer->setSingleShot(true);
        connect(m_gateTimer, &QTimer::timeout, this, &Core::openGate);
    }

    // Everything this thread owns goes, so the object can then die on any thread.
    void stop()
    {
        // A copy, because each deleted child removes itself from children() while the loop runs.
        const QObjectList owned = children();
        for (QObject* child : owned)
            delete child;
        m_idle = m_gateTimer = nullptr;
    }

    int requestsFor(const QString& path) const
    {
        const QMutexLocker lock(&m_countMutex);
        return m_counts.value(path.toUtf8());
    }

    // Adds one more listener per call. Its port is returned but not put in ports, so url() cannot
    // address it. The key has to be an elliptic-curve one.
    quint16 listenTls(const QByteArray& certificatePem, const QByteArray& keyPem)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(certificatePem));
        tls.setPrivateKey(QSslKey(keyPem, QSsl::Ec));
        auto* server = new QSslServer(this);
        server->setSslConfiguration(tls);
        return listenOn(server, false);
    }

    void setList(const QByteArray& body)
    {
        // sendList() copies the body under the same lock, so an answer already under way keeps the
        // list it began with.
        const QMutexLocker lock(&m_countMutex);
        m_list = body;
    }

private:
    quint16 listen(bool silentOne) { return listenOn(new QTcpServer(this), silentOne); }

    quint16 listenOn(QTcpServer* server, bool silentOne)
    {
        server->setMaxPendingConnections(kMaxConnections);
        // Port 0 lets the system choose a free port, so servers running side by side do not
        // collide.
        server->listen(QHostAddress::LocalHost, 0);
        // A TLS server offers a connection once its handshake is done.
        connect(server, &QTcpServer::pendingConnectionAvailable, this,
                [this, server, silentOne] { accept(server, silentOne); });
        return server->serverPort();
    }

    void accept(QTcpServer* server, bool silentOne)
    {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* s = server->nextPendingConnection()) {
            if (m_open >= kMaxConnections) {
                s->abort();
                s->deleteLater();
                continue;
            }
            ++m_open;
            m_idle->start(kIdleLifetimeMs);
            // Counts down on destruction rather than on disconnection, which also covers a socket
            // deleted together with its listener. Refused sockets never reach this point and are
            // not counted.
            connect(s, &QObject::destroyed, this, [this] { --m_open; });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            // With the socket as its context, the timer lapses if the socket goes first.
            QTimer::singleShot(kConnectionLifetimeMs, s, [s] {
                s->abort();
                s->deleteLater();
            });
            if (silentOne)
                connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
            else
                connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        }
    }

    // Answers each complete request head in the buffer, in order, so pipelined requests work. An
    // incomplete head is only peeked at and stays for the next readyRead. Requests are taken to
    // have no body: whatever follows the blank line is read as the next request.
    void serve(QTcpSocket* s)
    {
        for (;;) {
            const QByteArray pending = s->peek(s->bytesAvailable());
            const qsizetype end = pending.indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray request = s->read(end + 4);
            const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
            if (first.size() < 2) return s->abort();
            answer(s, first[0], first[1]);
        }
    }

    void answer(QTcpSocket* s, const QByteArray& method, const QByteArray& target)
    {
        {
            const QMutexLocker lock(&m_countMutex);
            // Counted before routing, so requests held at the gate or answered with 404 count too.
            ++m_counts[target];
        }
        const qsizetype q = target.indexOf('?');
        const QByteArray path = q < 0 ? target : target.left(q);
        const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
        const QList<QByteArray> parts = path.split('/'); // "", "live", ...
        // For "/live/7" the parts are "", "live" and "7". value() gives an empty segment when
        // there is none, which ends in the 404 branch.
        const QByteArray& route = parts.value(1);
        if (route == "live") {
            if (method == "HEAD") return void(s->write(response(405, "text/html", "")));
            QByteArray packet(188, '\xff');
            packet[0] = 0x47; // the sync byte of an MPEG-TS packet
            // Without a Content-Length the body lasts until the connection closes, so the client
            // sees a stream that has gone quiet.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n" + packet);
        } else if (route == "status") {
            s->write(response(parts.value(2).toInt(), "text/html", "<html>" + parts.value(2) + "</html>"));
        } else if (route == "empty") {
            s->write(response(200, "video/mp2t", ""));
        } else if (route == "redirect") {
            // "/redirect/2/live/1" leads to "/redirect/1/live/1" and that to "/live/1": n
            // redirects before the final path.
            const int n = parts.value(2).toInt();
            const QByteArray rest = parts.mid(3).join('/');
            s->write(redirect(n > 1 ? "/redirect/" + QByteArray::number(n - 1) + '/' + rest : '/' + rest));
        } else if (route == "to") {
            s->write(redirect(query));
        } else if (route == "picon") {
            s->write(picon(parts.value(2)));
        } else if (route == "gate") {
            holdAtGate(s);
        } else if (route == "list") {
            sendList(s, parts.value(2));
        } else {
            s->write(response(404, "text/html", "<html>not found</html>"));
        }
    }

    void sendList(QTcpSocket* s, const QByteArray& how)
    {
        QByteArray body;
        {
            const QMutexLocker lock(&m_countMutex);
            body = m_list;
        }
        const QByteArray head = kListHead;
        const QByteArray length = "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        if (how == "plain") {
            s->write(head + length + "\r\n" + body);
        } else if (how == "gzip") {
            const QByteArray packed = gzipped(body);
            s->write(head + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(packed.size()) +
                     "\r\n\r\n" + packed);
        } else if (how == "chunked") {
            QByteArray out = head + "Transfer-Encoding: chunked\r\n\r\n";
            // Sizes run 1, 4, 13, 40, 121 and so on. The + 1 keeps them above zero, and std::min
            // cuts the last chunk to what is left.
            for (qsizetype at = 0, size = 1; at < body.size(); at += size, size = size * 3 % 4093 + 1)
                out += chunk(QByteArrayView(body).sliced(at, std::min(size, body.size() - at)));
            s->write(out + "0\r\n\r\n");
        } else if (how == "slow") {
            s->write(head + "Transfer-Encoding: chunked\r\n\r\n");
            dripChunks(s, body, 0);
        } else if (how == "cut" || how == "stall") {
            s->write(head + length + "\r\n" + body.left(body.size() / 2));
            // disconnectFromHost() still sends what is buffered, so the client gets the half
            // before the close.
            if (how == "cut") s->disconnectFromHost();
        } else if (how == "endless") {
            s->write(head + "\r\n");
            const auto more = [s, body] {
                // Tops up only while less than 1 MiB is unsent, so a slow client does not make the
                // buffer grow without bound.
                if (s->bytesToWrite() < 1 << 20) s->write(body);
            };
            connect(s, &QTcpSocket::bytesWritten, s, more);
            more();
        } else {
            s->write(response(404, "text/html", "<html>not found</html>"));
        }
    }

    // Sends 64 bytes per call and schedules the next call. A body of 150 bytes goes out as 64, 64
    // and 22, then the closing zero chunk.
    void dripChunks(QTcpSocket* s, const QByteArray& body, qsizetype at)
    {
        constexpr qsizetype kDrip = 64;
        if (at >= body.size()) return void(s->write("0\r\n\r\n"));
        s->write(chunk(QByteArrayView(body).sliced(at, std::min(kDrip, body.size() - at))));
        QPointer<QTcpSocket> alive(s);
        QTimer::singleShot(20, this, [this, alive, body, at] {
            if (alive) dripChunks(alive, body, at + kDrip);
        });
    }

    void holdAtGate(QTcpSocket* s)
    {
        // Clients that have gone are dropped first, so they neither raise the peak nor help to
        // open the gate.
        std::erase_if(m_gate, [](const QPointer<QTcpSocket>& w) { return !stillOpen(w); });
        m_gate.emplace_back(s);
        const int waiting = int(m_gate.size());
        if (waiting > mostAtGate) mostAtGate = waiting;
        // With a gateSize of 0 each request opens the gate at once. Otherwise the timer starts
        // only if idle, so later arrivals do not push the deadline back.
        if (waiting >= m_gateSize)
            openGate();
        else if (!m_gateTimer->isActive())
            m_gateTimer->start(kGateBoundMs);
    }

    void openGate()
    {
        // Stopped also when the gate fills in time, so the next group does not inherit the old
        // deadline.
        m_gateTimer->stop();
        for (const QPointer<QTcpSocket>& s : m_gate)
            if (s) s->write(response(200, "video/mp2t", "gate open"));
        m_gate.clear();
    }

    int m_gateSize = 0;
    int m_open = 0;
    QTimer* m_idle = nullptr;
    QTimer* m_gateTimer = nullptr;
    std::vector<QPointer<QTcpSocket>> m_gate;
    mutable QMutex m_countMutex;
    QHash<QByteArray, int> m_counts;
    QByteArray m_list; // guarded by m_countMutex too
};

// The thread has to run before the blocking call, which waits for the worker's event loop to carry
// out start().
LoopbackHttpServer::LoopbackHttpServer(int ports, int gateSize) : m_core(new Core)
{
    m_core->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_core, [this, ports, gateSize] { m_core->start(ports, gateSize); }, Qt::BlockingQueuedConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // stop() needs the event loop, so it comes before quit(). After wait() the childless core can
    // be deleted on this thread.
    QMetaObject::invokeMethod(
        m_core, [this] { m_core->stop(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_core;
}

quint16 LoopbackHttpServer::port(int index) const
{
    // at() throws on an index beyond the ports asked for.
    return m_core->ports.at(size_t(index));
}

QString LoopbackHttpServer::url(const QString& path, int portIndex) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port(portIndex)).arg(path);
}

quint16 LoopbackHttpServer::silentPort() const
{
    return m_core->silent;
}

int LoopbackHttpServer::requestsFor(const QString& path) const
{
    return m_core->requestsFor(path);
}

int LoopbackHttpServer::mostAtGate() const
{
    return m_core->mostAtGate;
}

quint16 LoopbackHttpServer::listenTls(const QByteArray& certificatePem, const QByteArray& keyPem)
{
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_core, [&] { port = m_core->listenTls(certificatePem, keyPem); }, Qt::BlockingQueuedConnection);
    return port;
}

void LoopbackHttpServer::setList(const QByteArray& body)
{
    m_core->setList(body);
}

quint16 LoopbackHttpServer::closedPort() const
{
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_core,
        [&port] {
            // Lets the system name a free port and gives it up again, so a connection to it is
            // refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort(); // closed again when probe goes
        },
        Qt::BlockingQueuedConnection);
    return port;
}
