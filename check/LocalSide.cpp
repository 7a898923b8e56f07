#include "LocalSide.h"

#include "ProbeVerdict.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

bool descriptorsRunOut()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return isLocalResourceError(errno);
    ::close(s);
    return false;
}

bool isNoRouteError(int error)
{
    // EADDRNOTAVAIL: no address of this machine to send from.
    return error == ENETUNREACH || error == EHOSTUNREACH || error == ENETDOWN || error == EADDRNOTAVAIL;
}

bool noRouteFromHere(const sockaddr* address)
{
    const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return false;
    // Connecting a datagram socket only looks the route up: not a packet leaves.
    const int s = ::socket(address->sa_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool refused = ::connect(s, address, length) != 0 && isNoRouteError(errno);
    ::close(s);
    return refused;
}
