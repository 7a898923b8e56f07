#include "BackgroundMatch.h"

#include "ServiceList.h"
#include "ServiceQueries.h"

#include <algorithm>
#include <mutex>

namespace {

// QtCore's queue lock orders a posted call's making on the worker before its running on the
// window's thread, but ThreadSanitizer cannot see that lock; it sees this one, taken around
// the posting and first thing in the call.
std::mutex& postingOrder()
{
    static std::mutex order;
    return order;
}

// The first block is small, so the grid shows rows at once; later ones grow so that a long
// search hands out few.
constexpr size_t kFirstBlock = 8192;
constexpr size_t kLargestBlock = size_t(1) << 20;

} // namespace

BackgroundMatch::BackgroundMatch(QObject* parent) : QObject(parent) {}

BackgroundMatch::~BackgroundMatch()
{
    stop();
}

void BackgroundMatch::start(const ServiceList& list, const QString& text,
                            const std::optional<QByteArray>& group,
                            std::shared_ptr<const std::vector<int>> candidates, int from, Found found)
{
    stop();
    m_found = std::move(found);
    m_cancelled = false;
    m_thread = std::jthread([this, &list, text, group, candidates = std::move(candidates), from,
                             rowCount = list.RowCount(),
                             round = m_round] { run(list, text, group, candidates, from, rowCount, round); });
}

void BackgroundMatch::stop()
{
    ++m_round;
    if (!m_thread.joinable()) return;
    m_cancelled = true;
    m_thread.join();
}

void BackgroundMatch::run(const ServiceList& list, const QString& text,
                          const std::optional<QByteArray>& group,
                          std::shared_ptr<const std::vector<int>> candidates, int from, int rowCount,
                          quint64 round)
{
    const std::vector<int>* within = candidates.get();
    const size_t total = within ? within->size() : size_t(rowCount);
    size_t position = within
                          ? size_t(std::lower_bound(within->begin(), within->end(), from) - within->begin())
                          : size_t(std::min(from, rowCount));
    size_t block = kFirstBlock;
    do {
        const size_t end = std::min(total, position + block);
        auto rows = std::make_shared<std::vector<int>>(
            rowsContaining(list, text, within, position, end, &m_cancelled, group ? &*group : nullptr));
        if (m_cancelled) return;
        const bool done = end == total;
        // Rows between candidates did not hold the shorter text, so they cannot hold this one.
        const int scannedTo = done ? rowCount : within ? (*within)[end] : int(end);
        std::unique_lock posting(postingOrder());
        QMetaObject::invokeMethod(
            this,
            [this, rows, scannedTo, done, round] {
                {
                    const std::lock_guard running(postingOrder());
                }
                if (round != m_round) return;
                if (done) {
                    m_thread.join();
                    ++m_round;
                }
                const Found found = m_found; // it may start the next search
                found(*rows, scannedTo, done);
            },
            Qt::QueuedConnection);
        posting.unlock();
        position = end;
        block = std::min(block * 2, kLargestBlock);
    } while (position < total);
}
