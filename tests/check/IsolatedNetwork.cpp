#include "IsolatedNetwork.h"

#include <QFile>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

IsolatedNetwork::IsolatedNetwork()
{
    m_saved = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (m_saved < 0) {
        fail("cannot open this thread's network namespace");
        return;
    }
    m_made = ::unshare(CLONE_NEWNET) == 0 || fail("cannot make a network namespace (not root?)");
}

IsolatedNetwork::~IsolatedNetwork()
{
    if (m_made) ::setns(m_saved, CLONE_NEWNET);
    if (m_saved >= 0) ::close(m_saved);
}

bool IsolatedNetwork::fail(const char* what)
{
    m_whyNot =
        QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool IsolatedNetwork::bringLoopbackUp()
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    bool up = s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    if (s >= 0) ::close(s);
    return up || fail("cannot bring loopback up");
}

bool IsolatedNetwork::useResolverOnLoopback(const QString& scratchDir)
{
    if (::unshare(CLONE_NEWNS) != 0) return fail("cannot make a mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fail("cannot make the mounts private");
    // One try of one second: a resolver that never answers costs a test little.
    const std::pair<const char*, QByteArray> files[] = {
        {"/etc/resolv.conf", "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n"},
        {"/etc/nsswitch.conf", "hosts: files dns\n"},
        {"/etc/hosts", "127.0.0.1 localhost\n"},
    };
    for (const auto& [target, text] : files) {
        QFile file(scratchDir + QLatin1Char('/') + QString::fromLatin1(std::strrchr(target, '/') + 1));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return fail("cannot write");
        file.close();
        if (::mount(QFile::encodeName(file.fileName()).constData(), target, nullptr, MS_BIND, nullptr) != 0)
            return fail("cannot mount over a file of /etc");
    }
    return true;
}
