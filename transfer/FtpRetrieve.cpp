#include "FtpRetrieve.h"

#include "CurlGlobal.h"
#include "FtpCancel.h"
#include "FtpRequest.h"
#include "TransferLog.h"
#include "VeltaFile.h"

#include <QDeadlineTimer>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

struct Sink
{
    QSaveFile& file;
    qint64 maxBytes;
    qint64 written = 0;
    QByteArray head{}; // the first bytes, enough for the Velta header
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
    if (sink->head.size() < VeltaFile::HeaderSize)
        sink->head.append(data, std::min<qint64>(n, VeltaFile::HeaderSize - sink->head.size()));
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

// The server's reply code when it refused a command or ended the transfer with an error reply
// (426, 451, 552 ...), otherwise the system's error number.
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

// Sends QUIT on the control connection curl kept open and waits for the reply, kQuitReplyMs at
// most, then shuts the connection: curl's own log-out, when the handle goes, would wait two
// minutes for a server that never answers, and nothing could cut that wait short.
void logOut(CURL* h, const FtpCancel& cancel)
{
    curl_socket_t control = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(h, CURLINFO_ACTIVESOCKET, &control) != CURLE_OK || control == CURL_SOCKET_BAD)
        return;
    static constexpr char quit[] = "QUIT\r\n";
    if (::send(control, quit, sizeof quit - 1, MSG_NOSIGNAL) == sizeof quit - 1) {
        const QDeadlineTimer deadline(kQuitReplyMs);
        pollfd reply{control, POLLIN, 0};
        // In slices, so that a cancel (the program ending) cuts the wait short.
        while (!cancel.isCancelled() && !deadline.hasExpired() &&
               ::poll(&reply, 1, int(std::min<qint64>(100, deadline.remainingTime()))) == 0) {
        }
    }
    ::shutdown(control, SHUT_RDWR);
}

// The transfer itself, up to the server's final reply or the first failure.
FtpOutcome transfer(CURL* h, const FtpRequest& request, FtpCancel& cancel, QSaveFile& file)
{
    const Url url = listUrl(request);
    if (!url) {
        qCInfo(lcTransfer) << "cannot set up the transfer from" << request.host;
        return {FtpOutcome::Kind::ClientFailed};
    }
    char error[CURL_ERROR_SIZE] = {};

    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    Sink sink{file, request.maxBytes};
    curl_easy_setopt(h, CURLOPT_CURLU, url.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // direct, whatever the environment says
    curl_easy_setopt(h, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A new handle and a new connection each time: nothing left over from an earlier failed
    // download. The connection stays open after the transfer, so the failing reply's code is
    // read before the log-out.
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    // Plain RFC 959 data connections: PASV, or PORT on a port the system chooses.
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPRT, 0L);
    // No SIZE first: the transfer ends on the server's final reply, so a server that breaks
    // it off (426 ...) is reported with its own code. What arrived is judged by its content.
    curl_easy_setopt(h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    if (!request.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &checkCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancel);

    const CURLcode result = curl_easy_perform(h);
    if (cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
    // Never the URL or the options: they hold the password.
    const auto failed = [&](FtpOutcome outcome, const char* cause) {
        qCInfo(lcTransfer).nospace() << "download from " << request.host << " failed: " << cause << " ("
                                     << (error[0] ? error : curl_easy_strerror(result)) << "), "
                                     << sink.written << " bytes received";
        return outcome;
    };
    if (sink.tooLarge) return failed({FtpOutcome::Kind::TooLarge}, "larger than a list can be");
    if (sink.writeFailed)
        return failed({FtpOutcome::Kind::ClientFailed}, file.errorString().toUtf8().constData());
    if (result != CURLE_OK) return failed({FtpOutcome::Kind::Refused, failureCode(h, result)}, "refused");
    if (!VeltaFile::isWholeImage(sink.head, sink.written))
        return failed({FtpOutcome::Kind::Incomplete}, "not a whole Velta list");
    if (!cancel.commit(file)) {
        if (cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
        return failed({FtpOutcome::Kind::ClientFailed}, file.errorString().toUtf8().constData());
    }
    return {FtpOutcome::Kind::Retrieved};
}

} // namespace

void retrieveFile(const FtpRequest& request, FtpCancel& cancel,
                  const std::function<void(const FtpOutcome&)>& ended)
{
    initCurl();
    // The temporary file sits beside the local copy, so the final rename cannot cross disks.
    QSaveFile file(request.localFile);
    if (!file.open(QIODevice::WriteOnly)) {
        qCInfo(lcTransfer) << "cannot write" << file.fileName() << ":" << file.errorString();
        ended({FtpOutcome::Kind::ClientFailed});
        return;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        qCInfo(lcTransfer) << "cannot set up the transfer from" << request.host;
        ended({FtpOutcome::Kind::ClientFailed});
        return;
    }
    const FtpOutcome outcome = transfer(curl.get(), request, cancel, file);
    if (outcome.kind != FtpOutcome::Kind::Cancelled) ended(outcome);
    logOut(curl.get(), cancel);
}
