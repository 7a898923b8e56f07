#include "HttpStream.h"

#include "CurlGlobal.h"
#include "FetchLog.h"
#include "UrlCredentials.h"

#include <QUrl>
#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <utility>

namespace {

// Far more than any server sends before its body; an endless head stops here.
constexpr qint64 kMaxHeadBytes = 256 * 1024;
// How often a wait looks at the clock and at Cancel besides libcurl's own wake-ups.
constexpr int kPollMs = 200;
constexpr qsizetype kReceiveBytes = 256 * 1024;

QString duration(int ms)
{
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

HttpStream::HttpStream(const QString& url, const HttpBounds& bounds) : m_url(url), m_bounds(bounds)
{
    initCurl();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
}

HttpStream::~HttpStream()
{
    if (m_multi && m_easy) curl_multi_remove_handle(m_multi, m_easy);
    if (m_easy) curl_easy_cleanup(m_easy);
    if (m_multi) curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_resolve);
}

bool HttpStream::open(OpenMode mode)
{
    if (!m_easy || !m_multi) {
        fail(QStringLiteral("Not enough memory to start the transfer."));
        return false;
    }
    for (const QByteArray& entry : m_bounds.testResolve)
        m_resolve = curl_slist_append(m_resolve, entry.constData());
    const QUrl url(m_url);
    const QByteArray written = m_url.toUtf8();
    CURL* e = m_easy;
    curl_easy_setopt(e, CURLOPT_URL, written.constData());
    // Typed by the user, but led on by servers: never to file:// or any other protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(m_bounds.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(m_bounds.connectTimeoutMs));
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
    // Some providers answer players only.
    curl_easy_setopt(e, CURLOPT_USERAGENT, "VLC/3.0.18 LibVLC/3.0.18");
    m_guard.begin(e, RedirectGuard::originOf(url, m_bounds.testResolve), m_bounds.testResolve);
    if (curl_multi_add_handle(m_multi, e) != CURLM_OK) {
        fail(QStringLiteral("Not enough memory to start the transfer."));
        return false;
    }
    QIODevice::open(mode | Unbuffered);
    qCDebug(lcFetch).noquote() << "reading" << UrlCredentials::masked(m_url);
    if (!pump([this] { return m_headDone; })) {
        if (m_failure.isEmpty()) fail(QStringLiteral("The server closed the connection without an answer."));
        QIODevice::close();
        return false;
    }
    if (m_status < 200 || m_status > 299) {
        const QByteArray line = m_statusLine.mid(m_statusLine.indexOf(' ') + 1).trimmed();
        fail(QStringLiteral("The server answered %1.")
                 .arg(QString::fromLatin1(line.isEmpty() ? QByteArray::number(m_status) : line)));
        QIODevice::close();
        return false;
    }
    return true;
}

void HttpStream::close()
{
    m_ended = true;
    if (m_multi && m_easy) curl_multi_remove_handle(m_multi, m_easy);
    QIODevice::close();
}

qint64 HttpStream::bytesAvailable() const
{
    return pending() + QIODevice::bytesAvailable();
}

void HttpStream::cancel()
{
    m_cancelled = true;
    if (m_multi) curl_multi_wakeup(m_multi);
}

QString HttpStream::finalUrl() const
{
    char* url = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &url);
    return url ? QString::fromUtf8(url) : m_url;
}

QByteArray HttpStream::charset() const
{
    const QByteArray type = m_contentType.toLower();
    const qsizetype at = type.indexOf("charset=");
    if (at < 0) return {};
    QByteArray value = type.mid(at + 8);
    value.truncate(value.indexOf(';') < 0 ? value.size() : value.indexOf(';'));
    return value.trimmed().replace('"', "");
}

QByteArray HttpStream::peekBody(qsizetype n)
{
    if (isOpen()) pump([this, n] { return pending() >= n; });
    return m_pending.mid(m_taken, n);
}

qint64 HttpStream::readData(char* data, qint64 maxSize)
{
    if (pending() == 0) {
        if (!m_failure.isEmpty()) return -1;
        // libcurl writes straight into the reader's buffer; only what does not fit waits.
        m_target = data;
        m_targetRoom = qsizetype(std::min<qint64>(maxSize, kMaxPending));
        m_targetFilled = 0;
        const bool got = pump([this] { return m_targetFilled > 0; });
        const qsizetype filled = m_targetFilled;
        m_target = nullptr;
        m_targetRoom = m_targetFilled = 0;
        if (filled > 0) return filled;
        if (!got) return m_failure.isEmpty() ? 0 : -1;
    }
    const qsizetype n = qsizetype(std::min<qint64>(maxSize, pending()));
    std::memcpy(data, m_pending.constData() + m_taken, size_t(n));
    m_taken += n;
    if (m_taken == m_pending.size()) {
        m_pending.clear();
        m_taken = 0;
        // What libcurl held back while the bytes waited comes now.
        if (std::exchange(m_paused, false)) curl_easy_pause(m_easy, CURLPAUSE_CONT);
    }
    return n;
}

template <typename Until> bool HttpStream::pump(Until until)
{
    const Clock::time_point waitStart = Clock::now();
    while (!until()) {
        if (m_ended) return false;
        if (m_cancelled) {
            fail(QStringLiteral("Cancelled."));
            return false;
        }
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left))
            if (msg->msg == CURLMSG_DONE) transferEnded(msg->data.result);
        if (until()) return true;
        if (m_ended) return false;
        // Until the request is out, libcurl's connect bound holds; then no byte may take longer
        // than the stall bound. Time the reader spent elsewhere does not count.
        if (m_requested) {
            const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  Clock::now() - std::max(m_lastByte, waitStart))
                                  .count();
            if (idle >= m_bounds.stallTimeoutMs) {
                fail(QStringLiteral("No byte came for %1.").arg(duration(m_bounds.stallTimeoutMs)));
                return false;
            }
        }
        curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
    }
    return true;
}

void HttpStream::transferEnded(CURLcode code)
{
    m_ended = true;
    if (code == CURLE_OK) return;
    if (m_cancelled) return fail(QStringLiteral("Cancelled."));
    const QString said =
        UrlCredentials::scrubbed(QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(code)), m_url);
    if (m_guard.refused())
        fail(QStringLiteral("A public host redirected it into the local network, which is not followed."));
    else if (m_headTooLarge)
        fail(QStringLiteral("The server's answer has a head of more than %1 KiB.").arg(kMaxHeadBytes / 1024));
    else if (code == CURLE_OPERATION_TIMEDOUT && !m_requested)
        fail(QStringLiteral("No connection within %1.").arg(duration(m_bounds.connectTimeoutMs)));
    else if (code == CURLE_PARTIAL_FILE)
        fail(QStringLiteral("The connection ended before the whole list came (%1).").arg(said));
    else if (code == CURLE_TOO_MANY_REDIRECTS)
        fail(QStringLiteral("It was redirected more than %1 times.").arg(m_bounds.maxRedirects));
    else
        fail(QStringLiteral("The transfer failed: %1.").arg(said));
}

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
    // Bytes go to the reader's buffer only while nothing waits, so the pause below never
    // follows bytes taken from the same piece.
    const qsizetype direct = std::min<qsizetype>(qsizetype(length), s->m_targetRoom - s->m_targetFilled);
    if (direct > 0) {
        std::memcpy(s->m_target + s->m_targetFilled, data, size_t(direct));
        s->m_targetFilled += direct;
        s->m_lastByte = Clock::now();
        if (size_t(direct) == length) return length;
        data += direct;
    }
    const size_t rest = length - size_t(std::max<qsizetype>(direct, 0));
    // Enough waits for the reader: libcurl keeps the rest until it is asked again.
    if (s->pending() >= kMaxPending) {
        s->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (s->m_taken > 0 && s->m_taken >= s->m_pending.size() / 2) {
        s->m_pending.remove(0, s->m_taken);
        s->m_taken = 0;
    }
    s->m_pending.append(data, qsizetype(rest));
    s->m_lastByte = Clock::now();
    return length;
}

// Every line of every answer's head, 1xx ones included, counts against one bound.
size_t HttpStream::receiveHeader(char* data, size_t size, size_t count, void* user)
{
    auto* s = static_cast<HttpStream*>(user);
    const size_t length = size * count;
    s->m_lastByte = Clock::now();
    s->m_headBytes += qint64(length);
    if (s->m_headBytes > kMaxHeadBytes) {
        s->m_headTooLarge = true;
        return 0;
    }
    const QByteArray line = QByteArray(data, qsizetype(length)).trimmed();
    const QByteArray lower = line.toLower();
    if (line.startsWith("HTTP/")) {
        s->m_statusLine = line;
        s->m_contentType.clear();
        s->m_redirects = false;
    } else if (lower.startsWith("content-type:")) {
        s->m_contentType = line.mid(13).trimmed();
    } else if (lower.startsWith("location:")) {
        s->m_redirects = true;
    } else if (line.isEmpty()) {
        // The blank line ends a head; a final answer's (not 1xx, not a redirect, which libcurl
        // follows or fails on) leads to the body.
        curl_easy_getinfo(s->m_easy, CURLINFO_RESPONSE_CODE, &s->m_status);
        const bool redirect = s->m_redirects && s->m_status >= 300 && s->m_status < 400 && s->m_status != 304;
        s->m_headDone = s->m_status >= 200 && !redirect;
    }
    return length;
}

int HttpStream::requestReady(void* user, char* address, char*, int, int)
{
    auto* s = static_cast<HttpStream*>(user);
    s->m_requested = true;
    s->m_lastByte = Clock::now();
    return s->m_guard.allowsRequest(address) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

curl_socket_t HttpStream::openSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* s = static_cast<HttpStream*>(user);
    if (!s->m_guard.allowsConnection(&address->addr)) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype, address->protocol);
}
