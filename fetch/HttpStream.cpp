/*
 * Presents an HTTP transfer as a QIODevice with blocking reads. open() sets up a libcurl handle
 * and starts a receiving thread, which drives libcurl; its callbacks queue the body, and readData
 * and peekBody serve the reader from that queue. The mutex guards the queue, the failure and the
 * final answer's head. m_arrived wakes the reader, m_taken wakes a receiver that waits for room in
 * the queue. The thread has to be joined before the handles it uses are freed.
 */
#include "HttpStream.h"

#include "CurlGlobal.h"
#include "FetchLog.h"
#include "HttpPeer.h"
#include "UrlCredentials.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <utility>

namespace {

// How often a wait looks at the clock and at Cancel besides libcurl's own wake-ups.
constexpr int kPollMs = 200;
constexpr qsizetype kReceiveBytes = 256 * 1024;

// Whole seconds are shown as such: 30000 gives 30 s, while 1500 stays 1500 ms.
QString duration(int ms)
{
    return ms % 1000 == 0 ? QCoreApplication::translate("HttpStream", "%1 s").arg(ms / 1000)
                          : QCoreApplication::translate("HttpStream", "%1 ms").arg(ms);
}

} // namespace

HttpStream::HttpStream(const QString& url, const HttpBounds& bounds, std::shared_ptr<HttpCancel> canceller)
    : m_url(url), m_bounds(bounds), m_canceller(std::move(canceller))
{
    initCurl();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
    // Attached last, because from here on another thread may call cancel(), which uses m_multi.
    // When the cancel came earlier, attach only reports it and the stream cancels itself.
    if (m_canceller && m_canceller->attach(this)) cancel();
}

HttpStream::~HttpStream()
{
    // Detached first, so that no cancel from another thread reaches a stream being torn down. Then
    // the thread is joined, and the easy handle leaves the multi handle before either is freed.
    if (m_canceller) m_canceller->detach(this);
    stopReceiving();
    if (m_multi && m_easy) curl_multi_remove_handle(m_multi, m_easy);
    if (m_easy) curl_easy_cleanup(m_easy);
    if (m_multi) curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_resolve);
}

// Blocks until the final answer's head is in or the transfer has ended; true means a 2xx status.
// On failure after the start, the thread is joined and the device closed again, while failure()
// keeps the reason.
bool HttpStream::open(OpenMode mode)
{
    if (!m_easy || !m_multi) {
        const std::lock_guard lock(m_mutex);
        fail(QCoreApplication::translate("HttpStream", "Not enough memory to start the transfer."));
        return false;
    }
    for (const QByteArray& entry : m_bounds.testResolve)
        m_resolve = curl_slist_append(m_resolve, entry.constData());
    const QUrl url(m_url);
    const QByteArray written = m_url.toUtf8();
    CURL* e = m_easy;
    // libcurl copies this string, so it may go when open() returns. The resolve list and the error
    // buffer are not copied and have to outlive the transfer, which is why they are members.
    curl_easy_setopt(e, CURLOPT_URL, written.constData());
    // Typed by the user, but led on by servers: never to file:// or any other protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(m_bounds.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(m_bounds.connectTimeoutMs));
    // Keeps libcurl from using signals for its timeouts, which would not suit a transfer on its
    // own thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""); // every encoding libcurl decodes
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, requestReady);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(e, CURLOPT_RESOLVE, m_resolve);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_error);
    // Larger pieces from the socket: fewer steps between the reader and libcurl.
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, long(kReceiveBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, HttpPeer::userAgent);
    // The guard starts from the origin of the URL as written; openSocket and requestReady then ask
    // it about later connections and requests.
    m_guard.begin(e, RedirectGuard::originOf(url, m_bounds.testResolve), m_bounds.testResolve);
    if (curl_multi_add_handle(m_multi, e) != CURLM_OK) {
        const std::lock_guard lock(m_mutex);
        fail(QCoreApplication::translate("HttpStream", "Not enough memory to start the transfer."));
        return false;
    }
    QIODevice::open(mode | Unbuffered);
    qCDebug(lcFetch).noquote() << "reading" << UrlCredentials::masked(m_url);
    // Started once all options are set: from here on the receiving thread drives the easy handle,
    // and this one only waits for the shared state.
    m_receiver = std::thread([this] { receive(); });
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [this] { return m_headDone || m_ended; });
    if (!m_headDone) {
        // Keeps a reason the receiver already set; the general text is for a transfer that ended
        // without a final head or any reason.
        if (m_failure.isEmpty())
            fail(QCoreApplication::translate("HttpStream",
                                             "The server closed the connection without an answer."));
    } else if (m_status < 200 || m_status > 299) {
        fail(QCoreApplication::translate("HttpStream", "The server answered %1.")
                 .arg(QString::fromLatin1(m_finalStatus)));
    } else {
        return true;
    }
    // stopReceiving takes this same mutex and joins a thread that may need it, so holding the lock
    // here would deadlock.
    lock.unlock();
    stopReceiving();
    QIODevice::close();
    return false;
}

void HttpStream::close()
{
    stopReceiving();
    QIODevice::close();
}

// May run more than once, as with close() and then the destructor: after the first join the thread
// is no longer joinable. The flag is set under the mutex so that a receiver about to wait cannot
// miss it.
void HttpStream::stopReceiving()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_taken.notify_all();
    // Ends a curl_multi_poll in progress; this is the multi call that libcurl allows from another
    // thread.
    if (m_multi) curl_multi_wakeup(m_multi);
    if (m_receiver.joinable()) m_receiver.join();
}

qint64 HttpStream::bytesAvailable() const
{
    const std::lock_guard lock(m_mutex);
    return m_queued + QIODevice::bytesAvailable();
}

// Does not join, so the caller never waits for the transfer to end. m_stop ends the receiver,
// while m_cancelled lets a waiting reader return without it. Taking the mutex before notifying
// ensures a reader either sees the flag or is already waiting for the wake-up.
void HttpStream::cancel()
{
    m_cancelled = true;
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_taken.notify_all();
    m_arrived.notify_all();
    if (m_multi) curl_multi_wakeup(m_multi);
}

QString HttpStream::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

QString HttpStream::finalUrl() const
{
    const std::lock_guard lock(m_mutex);
    return m_finalUrl.isEmpty() ? m_url : m_finalUrl;
}

// Returns the next n bytes and leaves them queued; fewer come only at the end of the body or after
// a cancel. n should stay within kMaxQueued, where the receiver pauses.
QByteArray HttpStream::peekBody(qsizetype n)
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [&] { return m_queued >= n || m_ended || m_cancelled; });
    QByteArray head;
    qsizetype skip = m_frontTaken;
    for (const QByteArray& piece : m_queue) {
        // Only the front piece can be partly read. With pieces of 10 and 8 bytes, 4 taken and n
        // 12, this adds 6 bytes of the first and 6 of the second.
        head += QByteArrayView(piece).sliced(skip).first(std::min(piece.size() - skip, n - head.size()));
        skip = 0;
        if (head.size() >= n) break;
    }
    return head;
}

qint64 HttpStream::readData(char* data, qint64 maxSize)
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [this] { return m_queued > 0 || m_ended || m_cancelled; });
    // Queued bytes are handed out even after a failure. Only an empty queue tells the outcome: 0
    // for a regular end, -1 for a failure. A cancelled reader may get here before the receiver has
    // given the reason, so it sets it itself.
    if (m_queued == 0) {
        if (m_cancelled && m_failure.isEmpty()) fail(QCoreApplication::translate("HttpStream", "Cancelled."));
        return m_failure.isEmpty() ? 0 : -1;
    }
    qint64 copied = 0;
    while (copied < maxSize && !m_queue.empty()) {
        const QByteArray& piece = m_queue.front();
        const qsizetype n = qsizetype(std::min<qint64>(maxSize - copied, piece.size() - m_frontTaken));
        std::memcpy(data + copied, piece.constData() + m_frontTaken, size_t(n));
        copied += n;
        m_frontTaken += n;
        // A piece stays at the front until used up: reading 5 of 8 bytes leaves m_frontTaken at 5,
        // and the next call goes on with the other 3.
        if (m_frontTaken == piece.size()) {
            m_queue.pop_front();
            m_frontTaken = 0;
        }
    }
    m_queued -= qsizetype(copied);
    lock.unlock();
    m_taken.notify_one();
    return copied;
}

void HttpStream::receive()
{
    Clock::time_point resumed; // the last time the reader let the receiving go on
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_queued >= kMaxQueued) {
                // The reader is behind: the socket waits, and so does the stall clock.
                m_taken.wait(lock, [this] { return m_queued < kMaxQueued || m_stop; });
                resumed = Clock::now();
            }
            // A plain close ends the thread without a failure; only a cancel leaves one.
            if (m_stop) {
                if (m_cancelled) fail(QCoreApplication::translate("HttpStream", "Cancelled."));
                m_ended = true;
                break;
            }
        }
        int running = 0;
        // Runs the callbacks on this thread. They lock the mutex themselves, so it must not be
        // held here.
        curl_multi_perform(m_multi, &running);
        int left = 0;
        bool done = false;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left))
            if (msg->msg == CURLMSG_DONE) {
                transferEnded(msg->data.result);
                done = true;
            }
        if (done) break;
        // Until the request is out, libcurl's connect bound holds; then no byte may take longer
        // than the stall bound.
        if (m_requested) {
            // Counted from the later of the last byte and the end of a reader's pause. After a
            // pause of 40 s the idle time starts near 0, not at 40 s, which would exceed the
            // default bound of 30 s.
            const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  Clock::now() - std::max(m_lastByte, resumed))
                                  .count();
            if (idle >= m_bounds.stallTimeoutMs) {
                const std::lock_guard lock(m_mutex);
                fail(QCoreApplication::translate("HttpStream", "No byte came for %1.")
                         .arg(duration(m_bounds.stallTimeoutMs)));
                m_ended = true;
                break;
            }
        }
        curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
    }
    // Each way out of the loop has set m_ended, so a reader woken here finds its wait over.
    m_arrived.notify_all();
}

void HttpStream::transferEnded(CURLcode code)
{
    // The error buffer has more detail than the code's general text, which fills in when the
    // buffer is empty. The text is scrubbed against the URL before it reaches a message.
    const QString said =
        UrlCredentials::scrubbed(QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(code)), m_url);
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    // Success here means only that the transfer completed; open() judges the HTTP status.
    if (code == CURLE_OK) return;
    // The causes this class knows itself come before libcurl's codes, since a callback that aborts
    // the transfer shows up there only as a general error.
    if (m_cancelled)
        fail(QCoreApplication::translate("HttpStream", "Cancelled."));
    else if (m_guard.refused())
        fail(QCoreApplication::translate(
            "HttpStream", "A public host redirected it into the local network, which is not followed."));
    else if (m_headTooLarge)
        fail(QCoreApplication::translate("HttpStream", "The server's answer has a head of more than %1 KiB.")
                 .arg(HttpPeer::maxHeadBytes / 1024));
    else if (code == CURLE_OPERATION_TIMEDOUT && !m_requested)
        fail(QCoreApplication::translate("HttpStream", "No connection within %1.")
                 .arg(duration(m_bounds.connectTimeoutMs)));
    else if (code == CURLE_PARTIAL_FILE)
        fail(
            QCoreApplication::translate("HttpStream", "The connection ended before the whole list came (%1).")
                .arg(said));
    else if (code == CURLE_TOO_MANY_REDIRECTS)
        fail(QCoreApplication::translate("HttpStream", "It was redirected more than %1 times.")
                 .arg(m_bounds.maxRedirects));
    else
        fail(QCoreApplication::translate("HttpStream", "The transfer failed: %1.").arg(said));
}

// Callers hold m_mutex. The first reason stays, so a later consequence does not replace the cause.
void HttpStream::fail(const QString& reason)
{
    if (!m_failure.isEmpty()) return;
    m_failure = reason;
    setErrorString(reason);
    qCInfo(lcFetch).noquote() << "read of" << UrlCredentials::masked(m_url) << "failed:" << reason;
}

size_t HttpStream::receiveBody(char* data, size_t size, size_t count, void* user)
{
    auto* s = static_cast<HttpStream*>(user);
    const size_t length = size * count;
    if (s->m_cancelled) return CURL_WRITEFUNC_ERROR;
    s->m_lastByte = Clock::now();
    {
        const std::lock_guard lock(s->m_mutex);
        // Copies the bytes, as libcurl's buffer is valid only during the call. The queue's bound
        // is not tested here but between rounds in receive(), so one round can take the queue past
        // it.
        s->m_queue.emplace_back(data, qsizetype(length));
        s->m_queued += qsizetype(length);
    }
    s->m_arrived.notify_one();
    return length;
}

// Every line of every answer's head, 1xx ones included, counts against one bound.
size_t HttpStream::receiveHeader(char* data, size_t size, size_t count, void* user)
{
    auto* s = static_cast<HttpStream*>(user);
    const size_t length = size * count;
    s->m_lastByte = Clock::now();
    s->m_headBytes += qint64(length);
    // Returning less than the length makes libcurl abort; the flag lets transferEnded name the
    // cause.
    if (s->m_headBytes > HttpPeer::maxHeadBytes) {
        s->m_headTooLarge = true;
        return 0;
    }
    const QByteArray line = QByteArray(data, qsizetype(length)).trimmed();
    const QByteArray lower = line.toLower();
    if (line.startsWith("HTTP/")) {
        // Drops the protocol: "HTTP/1.1 404 Not Found" leaves "404 Not Found". The redirect mark
        // is reset below because each answer in a chain has its own head.
        s->m_statusLine = line.mid(line.indexOf(' ') + 1).trimmed();
        s->m_redirects = false;
    } else if (lower.startsWith("location:")) {
        s->m_redirects = true;
    } else if (line.isEmpty()) {
        // The blank line ends a head; a final answer's (not 1xx, not a redirect, which libcurl
        // follows or fails on) leads to the body.
        long status = 0;
        curl_easy_getinfo(s->m_easy, CURLINFO_RESPONSE_CODE, &status);
        // A 3xx without a Location line, or a 304, counts as final, so open() is woken and reports
        // its status.
        const bool redirect = s->m_redirects && status >= 300 && status < 400 && status != 304;
        if (status >= 200 && !redirect) {
            char* url = nullptr;
            curl_easy_getinfo(s->m_easy, CURLINFO_EFFECTIVE_URL, &url);
            {
                const std::lock_guard lock(s->m_mutex);
                s->m_status = status;
                s->m_headDone = true;
                s->m_finalUrl = url ? QString::fromUtf8(url) : QString();
                s->m_finalStatus = s->m_statusLine.isEmpty() ? QByteArray::number(status) : s->m_statusLine;
            }
            s->m_arrived.notify_all();
        }
    }
    return length;
}

// libcurl calls this once connected, before it sends each request, redirected ones included. It
// ends the connect phase for receive() and starts the stall clock now, so connecting does not
// count as idle time.
int HttpStream::requestReady(void* user, char* address, char*, int, int)
{
    auto* s = static_cast<HttpStream*>(user);
    s->m_requested = true;
    s->m_lastByte = Clock::now();
    return s->m_guard.allowsRequest(address) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// Tests the address before a socket exists for it. A reused connection opens no new socket, so
// there the test in requestReady is the one that applies.
curl_socket_t HttpStream::openSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* s = static_cast<HttpStream*>(user);
    if (!s->m_guard.allowsConnection(&address->addr)) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype, address->protocol);
}
