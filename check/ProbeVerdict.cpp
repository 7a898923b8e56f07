#include "ProbeVerdict.h"

#include <QUrl>
#include <QtGlobal>
#include <cerrno>
#include <curl/curl.h>

namespace {

ProbeResult dead(const QString& reason)
{
    return {LinkStatus::Dead, reason};
}

ProbeResult noDataInTime()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "no data in time"))};
}

ProbeResult verdictOfLocalFault(LocalFault fault)
{
    switch (fault) {
    case LocalFault::Resources:
        return localResourceLimit();
    case LocalFault::NoRoute:
        return networkUnreachable();
    case LocalFault::NoNameAnswer:
        return nameLookupFailedHere();
    case LocalFault::None:
        break;
    }
    return {};
}

QString httpReason(long status)
{
    return QStringLiteral("HTTP %1").arg(status);
}

ProbeResult verdictOfAnswer(ProbeKind kind, const TransferOutcome& o)
{
    switch (o.httpStatus) {
    case 401:
    case 403:
    case 407:
    case 429:
    case 451:
        return {LinkStatus::Blocked, httpReason(o.httpStatus)};
    default:
        break;
    }
    // An overloaded or restarting server says so for a while: its services may be fine soon.
    if (o.httpStatus >= 500 && o.httpStatus < 600)
        return {LinkStatus::Unchecked, QStringLiteral("server error: ") + httpReason(o.httpStatus)};
    if (o.httpStatus < 200 || o.httpStatus >= 300) return dead(httpReason(o.httpStatus));
    // Servers that start a stream on demand answer at once and send its first bytes later.
    if (o.curlCode == CURLE_OPERATION_TIMEDOUT) return noDataInTime();
    if (o.bodyBytes == 0) return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "empty body")));
    if (kind == ProbeKind::Picon && !isPicture(o.head))
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "not a picture")));
    return {LinkStatus::Alive, {}};
}

ProbeResult verdictOfFailure(ProbeKind kind, const TransferOutcome& o)
{
    switch (o.curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "name not found")));
    case CURLE_COULDNT_CONNECT:
        return dead(o.osErrno == ECONNREFUSED
                        ? QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "connection refused"))
                        : QStringLiteral("cannot connect: %1").arg(o.error));
    case CURLE_OPERATION_TIMEDOUT:
        // A host may be down for a minute: silence alone never makes a URL dead.
        if (!o.connected || o.httpStatus == 0) return hostNotAnswering();
        if (o.headersComplete) return verdictOfAnswer(kind, o);
        // An answer begun and not ended in time, its headers as much as its body.
        return noDataInTime();
    case CURLE_TOO_MANY_REDIRECTS:
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "too many redirects")));
    case CURLE_GOT_NOTHING:
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "empty reply")));
    case CURLE_URL_MALFORMAT:
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "malformed URL")));
    // The server may be fine: a check is no place to trust it anyway, nor to blame it for a
    // certificate store missing here.
    case CURLE_PEER_FAILED_VERIFICATION:
        return {LinkStatus::Unchecked, QStringLiteral("certificate not trusted: %1").arg(o.error)};
    case CURLE_SSL_CACERT_BADFILE:
        return {LinkStatus::Unchecked, QStringLiteral("cannot verify certificates: %1").arg(o.error)};
    case CURLE_UNSUPPORTED_PROTOCOL:
        // The URL itself was screened before: either a redirect led elsewhere, or the answer
        // was no HTTP at all (an SSH banner, a status below 100).
        if (o.httpStatus >= 300 && o.httpStatus < 400)
            return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP(
                                               "ProbeVerdict", "redirected to a URL that is not checked"))};
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "not an HTTP answer")));
    case CURLE_WEIRD_SERVER_REPLY:
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "not an HTTP answer")));
    // libcurl refuses a single header line above its own bound this way.
    case CURLE_OUT_OF_MEMORY:
        return dead(o.connected ? QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "header too large"))
                                : o.error);
    default:
        return dead(o.error);
    }
}

} // namespace

std::optional<ProbeResult> verdictWithoutProbe(const QUrl& url)
{
    if (url.isEmpty()) return ProbeResult{LinkStatus::Unchecked, QStringLiteral("no URL")};
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return ProbeResult{LinkStatus::Unchecked,
                           QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "no scheme"))};
    if (scheme != u"http" && scheme != u"https")
        return ProbeResult{LinkStatus::Unchecked, QStringLiteral("%1 is not checked").arg(scheme)};
    if (!url.isValid() || url.host().isEmpty())
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "malformed URL")));
    const QString host = url.host().toLower();
    if (host == u"invalid" || host.endsWith(QLatin1String(".invalid")))
        return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "name not found")));
    return std::nullopt;
}

ProbeResult verdictOfTransfer(ProbeKind kind, const TransferOutcome& o)
{
    if (o.redirectedIntoLocalNetwork)
        return {LinkStatus::Unchecked,
                QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "redirect into the local network"))};
    if (o.localFault != LocalFault::None) return verdictOfLocalFault(o.localFault);
    if (o.headerTooLarge) return dead(QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "header too large")));
    if (o.curlCode != CURLE_OK && !o.stoppedEarly) return verdictOfFailure(kind, o);
    return verdictOfAnswer(kind, o);
}

bool failsForWholeHost(const TransferOutcome& o)
{
    // After a redirect it failed somewhere else; for want of resources, on one probe only.
    if (o.redirects > 0 || o.localFault == LocalFault::Resources) return false;
    return o.curlCode == CURLE_COULDNT_RESOLVE_HOST || o.curlCode == CURLE_COULDNT_CONNECT ||
           (o.curlCode == CURLE_OPERATION_TIMEDOUT && !o.connected);
}

bool leftUnanswered(const TransferOutcome& o)
{
    return o.curlCode == CURLE_OPERATION_TIMEDOUT && o.connected && o.redirects == 0 && o.httpStatus == 0;
}

ProbeResult hostNotAnswering()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "host does not answer"))};
}

ProbeResult hostTooSlow()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "host too slow"))};
}

ProbeResult notReachedInTime()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "not reached in time"))};
}

ProbeResult localResourceLimit()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "local resource limit"))};
}

ProbeResult networkUnreachable()
{
    return {LinkStatus::Unchecked, QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "network unreachable"))};
}

ProbeResult nameLookupFailedHere()
{
    return {LinkStatus::Unchecked,
            QStringLiteral(QT_TRANSLATE_NOOP("ProbeVerdict", "name lookup failed here"))};
}

bool isLocalResourceError(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

bool isPicture(const QByteArray& head)
{
    static const QByteArray signatures[] = {
        QByteArrayLiteral("\x89PNG\r\n\x1a\n"),
        QByteArrayLiteral("\xff\xd8\xff"),
        QByteArrayLiteral("GIF87a"),
        QByteArrayLiteral("GIF89a"),
        QByteArrayLiteral("BM"),
    };
    for (const QByteArray& s : signatures)
        if (head.startsWith(s)) return true;
    return false;
}
