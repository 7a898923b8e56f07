#pragma once

#include "HttpBounds.h"
#include "RedirectGuard.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <atomic>
#include <chrono>
#include <curl/curl.h>

// The body of an http or https GET as a sequential device, pulled from the network as it is
// read: the transfer runs on the reading thread, inside read(), and holds no more of the body
// than one step of libcurl delivers (at most kMaxPending bytes), so a body of any size costs
// what its reader keeps. gzip and deflate bodies arrive decoded, chunked ones joined.
// open() sends the request and waits for the final answer's head (redirects followed within
// the bounds); a status other than 2xx fails it. A read that cannot go on returns what came
// and then -1, with failure() saying why in the program's words; errorString() says the same.
class HttpStream : public QIODevice
{
public:
    static constexpr qsizetype kMaxPending = 1 << 20;

    // The URL is sent as written.
    explicit HttpStream(const QString& url, const HttpBounds& bounds = {});
    ~HttpStream() override;

    bool open(OpenMode mode = ReadOnly) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void close() override;

    // Ends the transfer from any thread: the read waiting returns at once, failed.
    void cancel();
    bool cancelled() const { return m_cancelled; }

    // Up to n bytes of the body ahead of the reader, without taking them: fewer only when the
    // body is shorter or failed.
    QByteArray peekBody(qsizetype n);

    // Why the transfer failed; empty while it has not.
    const QString& failure() const { return m_failure; }
    long status() const { return m_status; }
    // The URL of the answer, after redirects.
    QString finalUrl() const;
    // The charset the answer's Content-Type names, lowercased; empty when none.
    QByteArray charset() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    using Clock = std::chrono::steady_clock;

    static size_t receiveBody(char* data, size_t size, size_t count, void* user);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* user);
    static int requestReady(void* user, char* address, char*, int, int);
    static curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address);

    qsizetype pending() const { return m_pending.size() - m_taken; }
    // Runs the transfer until until() holds or it ended; false when it ended without.
    template <typename Until> bool pump(Until until);
    void transferEnded(CURLcode code);
    void fail(const QString& reason);

    QString m_url;
    HttpBounds m_bounds;
    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    curl_slist* m_resolve = nullptr;
    RedirectGuard m_guard;
    // The reader's buffer while it waits for bytes: [m_targetFilled, m_targetRoom) is free.
    char* m_target = nullptr;
    qsizetype m_targetRoom = 0;
    qsizetype m_targetFilled = 0;
    QByteArray m_pending; // bytes [m_taken, size) not read yet
    qsizetype m_taken = 0;
    bool m_headDone = false; // the final answer's head came
    bool m_ended = false;    // the transfer is over
    bool m_requested = false;
    bool m_headTooLarge = false;
    bool m_redirects = false; // the latest answer's head names a Location
    bool m_paused = false;    // libcurl holds bytes back until the reader has taken these
    qint64 m_headBytes = 0;
    long m_status = 0;
    QByteArray m_statusLine; // of the latest answer, without its break
    QByteArray m_contentType;
    Clock::time_point m_lastByte;
    std::atomic<bool> m_cancelled{false};
    QString m_failure;
    char m_error[CURL_ERROR_SIZE] = {};
};
