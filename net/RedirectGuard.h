#pragma once

#include <QByteArray>
#include <QList>
#include <curl/curl.h>

class QString;
class QUrl;
struct sockaddr;

// Keeps a transfer that began at a public host from following a redirect into the local
// network (this machine, the user's router or printer). A URL written with a local address,
// or whose name leads there, is followed as it is written, redirects included.
class RedirectGuard
{
public:
    enum class Origin { ByAddress, Public, Local };

    // testResolve: the tests' libcurl resolve entries ("name:port:address"); such a name counts
    // as a public host whatever address it is given, so a test can stand a public site on
    // 127.0.0.1.
    static Origin originOf(const QUrl& url, const QList<QByteArray>& testResolve);

    // Before the transfer's first request; testResolve must outlive the transfer.
    void begin(CURL* easy, Origin origin, const QList<QByteArray>& testResolve);
    // Once per request, on the connection it goes out on (a reused one included), from the
    // CURLOPT_PREREQFUNCTION: false refuses the request.
    bool allowsRequest(const char* address);
    // From the CURLOPT_OPENSOCKETFUNCTION, before a connection is made: false refuses it.
    bool allowsConnection(const sockaddr* address);
    // A redirect into the local network was refused.
    bool refused() const { return m_refused; }

private:
    bool goesToTestHost() const;

    CURL* m_easy = nullptr;
    const QList<QByteArray>* m_testResolve = nullptr;
    Origin m_origin = Origin::ByAddress;
    int m_requests = 0; // the first goes to the URL as written, the others follow redirects
    bool m_refused = false;
};
