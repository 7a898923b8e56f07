/*
 * Judges each connection and request of a transfer by where the transfer began. begin() resets the
 * state; the first request is let through and, if the URL did not settle the origin, its address
 * does. After that, a transfer of public origin is refused local addresses, while one of local
 * origin goes anywhere.
 */
#include "RedirectGuard.h"

#include "LocalAddress.h"

#include <QString>
#include <QUrl>
#include <algorithm>

namespace {

bool hasTestAddress(const QString& host, const QList<QByteArray>& testResolve)
{
    // The colon makes the whole name match: "tv.test" must not match an entry for "tv.test2".
    const QByteArray name = host.toUtf8() + ':';
    return std::any_of(testResolve.begin(), testResolve.end(),
                       [&](const QByteArray& entry) { return entry.startsWith(name); });
}

} // namespace

RedirectGuard::Origin RedirectGuard::originOf(const QUrl& url, const QList<QByteArray>& testResolve)
{
    if (hasTestAddress(url.host(), testResolve)) return Origin::Public;
    return isLocalNetworkHost(url.host()) ? Origin::Local : Origin::ByAddress;
}

void RedirectGuard::begin(CURL* easy, Origin origin, const QList<QByteArray>& testResolve)
{
    m_easy = easy;
    m_testResolve = &testResolve;
    m_origin = origin;
    m_requests = 0;
    m_refused = false;
}

// The request about to go out is for a name the tests stand on 127.0.0.1 as a public site.
bool RedirectGuard::goesToTestHost() const
{
    if (m_testResolve->isEmpty()) return false;
    char* url = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &url);
    return url && hasTestAddress(QUrl(QString::fromUtf8(url)).host(), *m_testResolve);
}

bool RedirectGuard::allowsRequest(const char* address)
{
    const bool local = isLocalNetworkAddress(QString::fromLatin1(address)) && !goesToTestHost();
    if (m_requests++ == 0) {
        if (m_origin == Origin::ByAddress) m_origin = local ? Origin::Local : Origin::Public;
        return true;
    }
    if (m_origin == Origin::Public && local) {
        m_refused = true;
        return false;
    }
    return true;
}

bool RedirectGuard::allowsConnection(const sockaddr* address)
{
    // The count is still zero while the first request's connection is made, so that one passes and
    // allowsRequest() can settle the origin from it.
    if (m_requests > 0 && m_origin == Origin::Public && isLocalNetworkAddress(address) && !goesToTestHost()) {
        m_refused = true;
        return false;
    }
    return true;
}
