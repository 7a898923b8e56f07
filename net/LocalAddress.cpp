/*
 * Decides whether an address or host name belongs to this machine or its network, by comparing
 * address prefixes. Text and socket addresses both end in the same two range tests, so a new range
 * is added in one place. No name is looked up.
 */
#include "LocalAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace {

bool isLocalV4(quint32 a)
{
    const auto in = [a](quint32 net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x00000000, 8) || in(0x0A000000, 8) || in(0x7F000000, 8) || in(0xA9FE0000, 16) ||
           in(0xAC100000, 12) || in(0xC0A80000, 16);
}

bool isLocalV6(const in6_addr& a)
{
    const unsigned char* b = a.s6_addr;
    static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::memcmp(b, mapped, 12) == 0)
        return isLocalV4(quint32(b[12]) << 24 | quint32(b[13]) << 16 | quint32(b[14]) << 8 | b[15]);
    static const unsigned char zeros[15] = {};
    const bool loopbackOrUnspecified = std::memcmp(b, zeros, 15) == 0 && b[15] <= 1;
    const bool linkLocal = b[0] == 0xFE && (b[1] & 0xC0) == 0x80;
    const bool uniqueLocal = (b[0] & 0xFE) == 0xFC;
    return loopbackOrUnspecified || linkLocal || uniqueLocal;
}

} // namespace

bool isLocalNetworkAddress(const QString& address)
{
    const QByteArray text = address.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1) return isLocalV4(ntohl(v4.s_addr));
    in6_addr v6{};
    return inet_pton(AF_INET6, text.constData(), &v6) == 1 && isLocalV6(v6);
}

bool isLocalNetworkAddress(const sockaddr* address)
{
    if (address->sa_family == AF_INET)
        return isLocalV4(ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr));
    return address->sa_family == AF_INET6 &&
           isLocalV6(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool isLocalNetworkHost(const QString& host)
{
    const QString h = host.toLower();
    return h == u"localhost" || h.endsWith(QLatin1String(".localhost")) || isLocalNetworkAddress(h);
}
