/*
 * Lets several readers share one sequential device. A reader that needs bytes not yet received
 * either reads the device itself or, if another is doing so, waits to be woken. Received bytes sit
 * in a queue of blocks covering m_base to m_received, and the floors given to keepFrom decide when
 * the front ones go. The mutex guards this state but is let go during device reads and copying.
 */
#include "StreamPartSource.h"

#include <QIODevice>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kBlock = 1 << 20;

} // namespace

StreamPartSource::StreamPartSource(QIODevice& device) : m_device(device) {}

void StreamPartSource::receive(std::unique_lock<std::mutex>& lock)
{
    // A new block is due when the last is full or all have been freed; in both cases m_received is
    // at a block border, so filled comes out as 0.
    if (m_blocks.empty() || m_received == m_base + qint64(m_blocks.size()) * kBlock)
        m_blocks.emplace_back(qsizetype(kBlock), Qt::Uninitialized);
    const qint64 filled = m_received - (m_base + qint64(m_blocks.size() - 1) * kBlock);
    // No other thread touches the block's bytes past m_received, nor moves the block.
    char* into = m_blocks.back().data() + filled;
    // Set before the lock is dropped, so that other readers wait instead of reading the device
    // too.
    m_receiving = true;
    lock.unlock();
    const qint64 got = m_device.read(into, kBlock - filled);
    lock.lock();
    m_receiving = false;
    // Once stopped, what came last is not needed.
    if (got > 0 && !m_ended) {
        // Not reached after stop(), so m_received still equals the m_size set there.
        m_received += got;
    } else if (!m_ended) {
        m_ended = true;
        m_size = m_received;
    }
    m_arrived.notify_all();
}

qint64 StreamPartSource::readAt(char* to, qint64 at, qint64 count, QString&)
{
    std::unique_lock lock(m_mutex);
    Q_ASSERT(at >= m_base);
    // Checked again after each turn, as one device read may bring less than is asked for.
    while (m_received < at + count && !m_ended) {
        if (m_receiving)
            m_arrived.wait(lock);
        else
            receive(lock);
    }
    const qint64 end = std::min(at + count, m_received);
    if (end <= at) return 0;
    // The reader's own floor keeps the blocks it copies from, and a block stays where it is.
    const qint64 first = (at - m_base) / kBlock;
    // Block addresses are collected under the lock, because the queue itself may change once it is
    // released.
    QVarLengthArray<const char*, 8> blocks;
    for (qint64 block = first; m_base + block * kBlock < end; ++block)
        blocks.append(m_blocks[size_t(block)].constData());
    const qint64 base = m_base + first * kBlock;
    lock.unlock();
    for (qint64 from = at; from < end;) {
        const qint64 within = (from - base) % kBlock;
        // Copies up to the block's end at most: 10 bytes at 1048570 with m_base 0 go as 6 from the
        // first block and 4 from the second.
        const qint64 n = std::min(end - from, kBlock - within);
        std::memcpy(to + (from - at), blocks[(from - base) / kBlock] + within, size_t(n));
        from += n;
    }
    return end - at;
}

void StreamPartSource::keepFrom(size_t reader, qint64 from)
{
    const std::lock_guard lock(m_mutex);
    if (m_floors.size() <= reader) m_floors.resize(reader + 1, Unknown);
    m_floors[reader] = from;
    release();
}

void StreamPartSource::release()
{
    // Needs the mutex held and at least one floor, both of which keepFrom provides.
    const qint64 floor = *std::min_element(m_floors.begin(), m_floors.end());
    // A block being filled is never full, so never freed.
    while (!m_blocks.empty() && m_base + kBlock <= std::min(floor, m_received)) {
        m_blocks.pop_front();
        m_base += kBlock;
    }
}

void StreamPartSource::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_size = m_received;
    }
    m_arrived.notify_all();
}
