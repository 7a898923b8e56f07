#pragma once

#include <QByteArray>
#include <QList>

// How long and how far a URL read may go. Tests shorten the times.
struct HttpBounds
{
    int connectTimeoutMs = 15000; // name lookup, connection and TLS handshake
    int stallTimeoutMs = 30000;   // once the request is out: no byte for this long ends the read
    int maxRedirects = 5;
    // Tests only: libcurl resolve entries ("name:port:address"). Such a name counts as a public
    // host whatever address it is given, so a test can stand a public site on 127.0.0.1.
    QList<QByteArray> testResolve;
};
