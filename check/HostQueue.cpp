/*
 * Shares out waiting items by rotating hosts through a ready queue. A host enters it when it has
 * items and a free slot, and the queued flag keeps it there once. With perHost 2, items 1 and 2
 * for A and then 3 for B come out as 1, 3, 2.
 */
#include "HostQueue.h"

#include <algorithm>

// A limit below 1 would leave every item waiting forever.
HostQueue::HostQueue(int perHost) : m_perHost(std::max(1, perHost)) {}

void HostQueue::add(const QString& hostKey, int item)
{
    auto it = m_index.constFind(hostKey);
    if (it == m_index.constEnd()) {
        it = m_index.insert(hostKey, int(m_hosts.size()));
        m_hosts.emplace_back();
    }
    m_hosts[size_t(*it)].waiting.push_back(item);
    ++m_waiting;
    offer(*it);
}

std::optional<HostQueue::Pick> HostQueue::next()
{
    while (!m_ready.empty()) {
        const int h = m_ready.front();
        m_ready.pop_front();
        Host& host = m_hosts[size_t(h)];
        host.queued = false;
        // takeWaiting() empties a host without removing it from m_ready, so an entry can be stale.
        if (host.waiting.empty() || host.running >= m_perHost) continue;
        const int item = host.waiting.front();
        host.waiting.pop_front();
        --m_waiting;
        ++host.running;
        offer(h); // back to the end of the turn
        return Pick{item, h};
    }
    return std::nullopt;
}

void HostQueue::finished(int host)
{
    // The freed slot may make a host that was at its limit eligible again.
    --m_hosts[size_t(host)].running;
    offer(host);
}

std::vector<int> HostQueue::takeWaiting(int host)
{
    std::deque<int>& waiting = m_hosts[size_t(host)].waiting;
    std::vector<int> items(waiting.begin(), waiting.end());
    m_waiting -= int(items.size());
    waiting.clear();
    return items;
}

void HostQueue::offer(int h)
{
    Host& host = m_hosts[size_t(h)];
    if (!host.queued && !host.waiting.empty() && host.running < m_perHost) {
        host.queued = true;
        m_ready.push_back(h);
    }
}
