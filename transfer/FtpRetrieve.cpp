#include "FtpRetrieve.h"

#include "FtpCancel.h"
#include "FtpRequest.h"

#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <memory>
#include <mutex>

namespace {

struct Sink
{
    QSaveFile& file;
    qint64 maxBytes;
    qint64 written = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

size_t writeToFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* sink = static_cast<Sink*>(userdata);
    const qint64 n = qint64(size * count);
    if (sink->written + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    if (sink->file.write(data, n) != n) {
        sink->writeFailed = true;
        return 0;
    }
    sink->written += n;
    return size_t(n);
}

int checkCancel(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<FtpCancel*>(userdata)->isCancelled() ? 1 : 0;
}

// The server's reply code when it refused a command, otherwise the system's error number.
int failureCode(CURL* curl, CURLcode result)
{
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    if (reply >= 400) return int(reply);
    long osError = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
    if (osError != 0) return int(osError);
    return result == CURLE_COULDNT_RESOLVE_HOST ? EHOSTUNREACH : ECONNABORTED;
}

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// "/%2F" makes the client change to the root folder ("CWD /") before it retrieves.
Url listUrl(const FtpRequest& request)
{
    Url url(curl_url(), &curl_url_cleanup);
    const QByteArray path = "/%2F" + QUrl::toPercentEncoding(QLatin1String(kRemoteListName));
    if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, request.host.toUtf8().constData(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PORT, QByteArray::number(request.portNumber()).constData(), 0) !=
            CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PATH, path.constData(), 0) != CURLUE_OK)
        return Url(nullptr, &curl_url_cleanup);
    return url;
}

} // namespace

FtpOutcome retrieveFile(const FtpRequest& request, FtpCancel& cancel)
{
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    // The temporary file sits beside the local copy, so the final rename cannot cross disks.
    QSaveFile file(request.localFile);
    if (!file.open(QIODevice::WriteOnly)) return {FtpOutcome::Kind::ClientFailed};
    const Url url = listUrl(request);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!url || !curl) return {FtpOutcome::Kind::ClientFailed};

    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    Sink sink{file, request.maxBytes};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_CURLU, url.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // direct, whatever the environment says
    curl_easy_setopt(h, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A new handle and a new connection each time: nothing left over from an earlier failed
    // download. The connection stays open until the handle goes, so QUIT's reply does not
    // replace the failing reply's code.
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    // Plain RFC 959 data connections: PASV, or PORT on a port the system chooses.
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPRT, 0L);
    if (!request.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &checkCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancel);

    const CURLcode result = curl_easy_perform(h);
    if (cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
    if (sink.tooLarge) return {FtpOutcome::Kind::TooLarge};
    if (sink.writeFailed) return {FtpOutcome::Kind::ClientFailed};
    if (result != CURLE_OK) return {FtpOutcome::Kind::Refused, failureCode(h, result)};
    if (!cancel.commit(file))
        return {cancel.isCancelled() ? FtpOutcome::Kind::Cancelled : FtpOutcome::Kind::ClientFailed};
    return {FtpOutcome::Kind::Retrieved};
}
