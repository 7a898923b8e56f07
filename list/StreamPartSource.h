#pragma once

#include "PartSource.h"

#include <QByteArray>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

class QIODevice;

// The bytes of a sequential device (a body as it arrives) for a parted read: read from the
// device in blocks by whichever reader first asks past what came, each block kept only
// while a reader may still ask for its bytes, so the text is never held whole. A device that
// fails or is cut off ends the text where it stopped, as the end of a file cut there would;
// its own failure is told by its owner.
// It earns its place: `kivora-cli show --count` of the generated 1,000,000-entry playlist
// (189 MiB) from a loopback HTTP server on 2 cores took 0.75 of the wall time of the read in
// one pass (medians of nine alternating runs, 2026-12-19; bench/RESULTS.md).
class StreamPartSource : public PartSource
{
public:
    explicit StreamPartSource(QIODevice& device);

    qint64 readAt(char* to, qint64 at, qint64 count, QString& failure) override;
    qint64 size() const override { return m_size; }
    void keepFrom(size_t reader, qint64 from) override;
    // A part's bytes are freed as soon as it is parsed, the next arriving meanwhile: a few
    // parts beyond those parsed is enough to keep the threads busy.
    qint64 partsAhead(qint64 threads) const override { return threads + 1; }
    // Readers waiting for bytes that have not come end as at the end of the text; one inside
    // the device's read waits until the device returns.
    void stop() override;

private:
    // Under the lock, by one reader at a time: the next bytes of the device.
    void receive(std::unique_lock<std::mutex>& lock);
    void release();

    QIODevice& m_device;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<QByteArray> m_blocks; // of kBlock bytes each, the first at m_base
    qint64 m_base = 0;
    qint64 m_received = 0;
    bool m_receiving = false;
    bool m_ended = false;
    std::atomic<qint64> m_size{Unknown};
    std::vector<qint64> m_floors; // by reader
};
