#pragma once

#include <QString>
#include <QThread>

// A small HTTP/1.1 server on 127.0.0.1 for the link checker's tests and benchmark, serving on a
// thread of its own from construction to destruction. It is bounded: it keeps a connection at
// most 20 s and at most 1000 at once, and closes its ports by itself after 60 s without a
// connection. Paths (a query is ignored unless said):
//   /live/...              200 and an MPEG-TS packet, then the connection stays open as a live
//                          stream's does; 405 to HEAD
//   /status/<code>         that status with a short HTML body
//   /empty                 200 with an empty body
//   /redirect/<n>/<path>   302 to /redirect/<n-1>/<path>, the last one to /<path>
//   /to?<url>              302 to the URL in the query
//   /picon/<png|jpeg|gif|bmp|html>   a picture, or a web page
//   /gate/...              200, held until gateSize requests wait at the gate at once (or 10 s)
//   /list/<how>/<name>     200 and the list set by setList(), sent as <how> says:
//                          plain (with its length), gzip (gzip-encoded), chunked (in chunks of
//                          odd sizes), slow (chunks of a few bytes, 20 ms apart), cut (its
//                          full length announced, half sent, then closed), stall (half sent,
//                          then nothing while the connection stays open), endless (its lines
//                          sent over and over, as fast as the client takes them, never ending)
//   anything else          404
class LoopbackHttpServer
{
public:
    explicit LoopbackHttpServer(int ports = 1, int gateSize = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port(int index = 0) const;
    QString url(const QString& path, int portIndex = 0) const; // path begins with '/'
    // Accepts connections, reads what comes and never answers.
    quint16 silentPort() const;
    // Requests received for a path (query included), on every port.
    int requestsFor(const QString& path) const;
    // The most requests that ever waited at the gate at once.
    int mostAtGate() const;

    // Serves the same paths over TLS as well, with the certificate and key given (PEM); the port.
    quint16 listenTls(const QByteArray& certificatePem, const QByteArray& keyPem);

    // The body of the /list/ paths, for every request from now on.
    void setList(const QByteArray& body);

    // A port of 127.0.0.1 that nothing listens on.
    quint16 closedPort() const;

private:
    class Core;
    QThread m_thread;
    Core* m_core;
};
