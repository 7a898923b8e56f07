#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

// One GET of a picon over libcurl, bounded in time, header size and body size. run() blocks:
// it belongs on a worker thread, and returns at the latest when the time bound is reached,
// or within about a second of cancel().
class PiconFetch
{
public:
    PiconFetch(QByteArray url, int timeoutMs, qint64 maxBodyBytes);

    void run();
    // Asks run() to give up; safe from any thread.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // The body of a 2xx answer; meaningful when failure() is empty.
    const QByteArray& body() const { return m_body; }
    // Why no picon came, in a few words; empty on success.
    const QString& failure() const { return m_failure; }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);

    QByteArray m_url;
    int m_timeoutMs;
    qint64 m_maxBodyBytes;
    qint64 m_headerBytes = 0;
    bool m_bodyTooLarge = false;
    std::atomic<bool> m_cancelled = false;
    QByteArray m_body;
    QString m_failure;
};
