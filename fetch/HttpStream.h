#pragma once

#include "HttpBounds.h"
#include "HttpCancel.h"
#include "RedirectGuard.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// The body of an http or https GET as a sequential device, read as it arrives: libcurl
// receives on a thread of its own while the reader takes what came, and stops receiving while
// kMaxQueued bytes wait, so a body of any size costs what its reader keeps. gzip and deflate
// bodies arrive decoded, chunked ones joined. open() sends the request and waits for the final
// answer's head (redirects followed within the bounds); a status other than 2xx fails it. A
// read that cannot go on returns what came and then -1, with failure() saying why in the
// program's words; errorString() says the same.
class HttpStream : public QIODevice
{
public:
    static constexpr qsizetype kMaxQueued = 4 << 20;

    // The URL is sent as written. canceller, where given, may end the transfer from elsewhere.
    explicit HttpStream(const QString& url, const HttpBounds& bounds = {},
                        std::shared_ptr<HttpCancel> canceller = {});
    ~HttpStream() override;

    bool open(OpenMode mode = ReadOnly) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void close() override;

    // Ends the transfer from any thread: the read waiting returns at once, failed.
    void cancel();

    // Up to n bytes of the body ahead of the reader, without taking them: fewer only when the
    // body is shorter or failed.
    QByteArray peekBody(qsizetype n);

    // Why the transfer failed; empty while it has not.
    QString failure() const;
    // The URL of the answer, after redirects.
    QString finalUrl() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    using Clock = std::chrono::steady_clock;

    static size_t receiveBody(char* data, size_t size, size_t count, void* user);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* user);
    static int requestReady(void* user, char* address, char*, int, int);
    static curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address);

    // The receiving thread's loop, until the transfer ends, fails or is stopped.
    void receive();
    void transferEnded(CURLcode code);
    // Under the lock.
    void fail(const QString& reason);
    void stopReceiving();

    QString m_url;
    HttpBounds m_bounds;
    std::shared_ptr<HttpCancel> m_canceller;
    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    curl_slist* m_resolve = nullptr;
    std::thread m_receiver;

    // The receiving thread's own.
    RedirectGuard m_guard;
    bool m_requested = false;
    bool m_redirects = false; // the latest answer's head names a Location
    qint64 m_headBytes = 0;
    bool m_headTooLarge = false;
    QByteArray m_statusLine; // of the latest answer, without its break
    Clock::time_point m_lastByte;

    // Shared, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived; // bytes came, or the transfer ended
    std::condition_variable m_taken;   // the reader took bytes, or the transfer is to stop
    std::deque<QByteArray> m_queue;
    qsizetype m_frontTaken = 0; // of m_queue's first piece
    qsizetype m_queued = 0;     // bytes waiting in all
    bool m_headDone = false;    // the final answer's head came
    bool m_ended = false;       // no more bytes will come
    bool m_stop = false;        // the reader has done with the transfer
    long m_status = 0;
    QByteArray m_finalStatus; // "404 Not Found"
    QString m_finalUrl;
    QString m_failure;

    std::atomic<bool> m_cancelled{false};
    char m_error[CURL_ERROR_SIZE] = {};
};
