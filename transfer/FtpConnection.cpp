#include "FtpConnection.h"

#include "CurlGlobal.h"
#include "FtpCancel.h"
#include "FtpRequest.h"
#include "FtpRetrieve.h"

#include <QDeadlineTimer>
#include <QUrl>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace {

int checkCancel(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<FtpCancel*>(userdata)->isCancelled() ? 1 : 0;
}

} // namespace

FtpConnection::FtpConnection(const FtpRequest& request, FtpCancel& cancel)
    : m_request(request), m_cancel(cancel), m_url(nullptr, &curl_url_cleanup),
      m_curl(nullptr, &curl_easy_cleanup), m_user(request.user.toUtf8()),
      m_password(request.password.toUtf8())
{
    initCurl();
    m_curl.reset(curl_easy_init());
}

FtpConnection::~FtpConnection() = default;

bool FtpConnection::prepare(const QByteArray& fileName)
{
    CURL* h = m_curl.get();
    curl_easy_reset(h); // the connection stays open
    // "/%2F" makes the client change to the root folder ("CWD /") first.
    const QByteArray path =
        "/%2F" + (fileName.isEmpty() ? QByteArray("/") : QUrl::toPercentEncoding(fileName));
    m_url.reset(curl_url());
    if (!m_url || curl_url_set(m_url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(m_url.get(), CURLUPART_HOST, m_request.host.toUtf8().constData(), 0) != CURLUE_OK ||
        curl_url_set(m_url.get(), CURLUPART_PORT, QByteArray::number(m_request.portNumber()).constData(),
                     0) != CURLUE_OK ||
        curl_url_set(m_url.get(), CURLUPART_PATH, path.constData(), 0) != CURLUE_OK)
        return false;
    m_error[0] = '\0';
    curl_easy_setopt(h, CURLOPT_CURLU, m_url.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // direct, whatever the environment says
    curl_easy_setopt(h, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A new connection for the first request: nothing left over from an earlier failed
    // exchange. It stays open after each request, so a failing reply's code is read before
    // the log-out.
    if (!m_used) curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    // Plain RFC 959 data connections: PASV, or PORT on a port the system chooses.
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPRT, 0L);
    if (!m_request.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &checkCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &m_cancel);
    return true;
}

CURLcode FtpConnection::perform()
{
    m_used = true;
    return curl_easy_perform(m_curl.get());
}

int FtpConnection::failureCode(CURLcode result) const
{
    long reply = 0;
    curl_easy_getinfo(m_curl.get(), CURLINFO_RESPONSE_CODE, &reply);
    if (reply >= 400) return int(reply);
    long osError = 0;
    curl_easy_getinfo(m_curl.get(), CURLINFO_OS_ERRNO, &osError);
    if (osError != 0) return int(osError);
    return result == CURLE_COULDNT_RESOLVE_HOST ? EHOSTUNREACH : ECONNABORTED;
}

const char* FtpConnection::errorText(CURLcode result) const
{
    return m_error[0] ? m_error : curl_easy_strerror(result);
}

void FtpConnection::logOut()
{
    curl_socket_t control = CURL_SOCKET_BAD;
    if (!m_curl || curl_easy_getinfo(m_curl.get(), CURLINFO_ACTIVESOCKET, &control) != CURLE_OK ||
        control == CURL_SOCKET_BAD)
        return;
    static constexpr char quit[] = "QUIT\r\n";
    if (::send(control, quit, sizeof quit - 1, MSG_NOSIGNAL) == sizeof quit - 1) {
        const QDeadlineTimer deadline(kQuitReplyMs);
        pollfd reply{control, POLLIN, 0};
        // In slices, so that a cancel (the program ending) cuts the wait short.
        while (!m_cancel.isCancelled() && !deadline.hasExpired() &&
               ::poll(&reply, 1, int(std::min<qint64>(100, deadline.remainingTime()))) == 0) {
        }
    }
    ::shutdown(control, SHUT_RDWR);
}
