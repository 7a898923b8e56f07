/*
 * Runs one blocking HTTP GET through libcurl and leaves either a body or a reason for failure.
 * While curl_easy_perform() runs, it calls back into this object: onBody() collects data,
 * onHeader() counts header bytes and onProgress() looks at the cancel flag. Each callback stops
 * the transfer through its return value, and run() afterwards turns the flags and counters into
 * the failure text.
 */
#include "PiconFetch.h"

#include "CurlGlobal.h"
#include "HttpPeer.h"

#include <curl/curl.h>

#include <memory>

namespace {

// Called at least about once a second, however silent the server.
int onProgress(void* fetch, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes libcurl abort the transfer.
    return static_cast<const PiconFetch*>(fetch)->cancelled() ? 1 : 0;
}

} // namespace

PiconFetch::PiconFetch(QByteArray url, int timeoutMs, qint64 maxBodyBytes)
    : m_url(std::move(url)), m_timeoutMs(timeoutMs), m_maxBodyBytes(maxBodyBytes)
{
}

size_t PiconFetch::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* fetch = static_cast<PiconFetch*>(self);
    const qint64 n = qint64(size * count);
    // Tested before appending, so the stored body never exceeds the bound. Returning 0 for a
    // non-empty block makes libcurl stop with a write error.
    if (fetch->m_body.size() + n > fetch->m_maxBodyBytes) {
        fetch->m_bodyTooLarge = true;
        return 0;
    }
    fetch->m_body.append(data, n);
    return size_t(n);
}

// Every header line of every answer, 1xx ones included, counts against one bound.
size_t PiconFetch::onHeader(char*, size_t size, size_t count, void* self)
{
    auto* fetch = static_cast<PiconFetch*>(self);
    fetch->m_headerBytes += qint64(size * count);
    return fetch->m_headerBytes > HttpPeer::maxHeadBytes ? 0 : size * count;
}

void PiconFetch::run()
{
    initCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        m_failure = QStringLiteral("no transfer handle");
        return;
    }
    char error[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L); // a redirect gives no picture
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(m_timeoutMs));
    // Keeps libcurl from using signals for its timeouts, which would be unsuitable on a worker
    // thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server declares too large a size; onBody() covers answers that declare
    // none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &PiconFetch::onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &PiconFetch::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default; without this line cancel() would go unnoticed during the
    // transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    // The object's own flags are tested before the libcurl result, which would describe an
    // oversized body only as a write error. The status counts last, once the transfer itself has
    // succeeded.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (m_cancelled)
        m_failure = QStringLiteral("cancelled");
    else if (m_bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        m_failure = QStringLiteral("body larger than %1 bytes").arg(m_maxBodyBytes);
    else if (m_headerBytes > HttpPeer::maxHeadBytes)
        m_failure = QStringLiteral("header larger than %1 bytes").arg(HttpPeer::maxHeadBytes);
    else if (result != CURLE_OK)
        m_failure = QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
    else if (status < 200 || status >= 300)
        m_failure = QStringLiteral("HTTP %1").arg(status);
    // Drops a partial body or the page sent with an error status.
    if (!m_failure.isEmpty()) m_body.clear();
}
