#pragma once

#include <QString>

// Moves the calling thread, and the threads it starts from then on, into a network namespace of
// its own: no interface, not even loopback, so every connection fails on this side as on a
// machine whose network is down. The destructor moves the thread back; the namespace goes once
// nothing made in it is left. Needs root (CAP_SYS_ADMIN): without it, made() is false and
// whyNot() says why, for the test to skip.
class IsolatedNetwork
{
public:
    IsolatedNetwork();
    ~IsolatedNetwork();
    IsolatedNetwork(const IsolatedNetwork&) = delete;
    IsolatedNetwork& operator=(const IsolatedNetwork&) = delete;

    bool made() const { return m_made; }
    const QString& whyNot() const { return m_whyNot; }

    // Loopback only: 127.0.0.0/8 reaches this namespace's own sockets, nothing else has a route.
    bool bringLoopbackUp();

    // For a thread that ends with its namespaces: gives it mounts of its own (private, so nothing
    // reaches the rest of the system) and puts files over /etc/resolv.conf, /etc/nsswitch.conf and
    // /etc/hosts that send every name lookup of its threads to a resolver on 127.0.0.1:53 only.
    // Not undone: the mounts go with the thread.
    bool useResolverOnLoopback(const QString& scratchDir);

private:
    bool fail(const char* what);

    int m_saved = -1; // the namespace it came from
    bool m_made = false;
    QString m_whyNot;
};
