#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

// The probes waiting to run, by host. Hands them out so that no host has more than perHost
// running at once, taking the hosts in turn so that one big host does not starve the others.
class HostQueue
{
public:
    explicit HostQueue(int perHost);

    void add(const QString& hostKey, int item);

    struct Pick
    {
        int item;
        int host;
    };
    // The next item whose host has a free slot, counted as running from now on.
    std::optional<Pick> next();
    // A running item of the host ended.
    void finished(int host);
    // Removes and returns the items still waiting for the host.
    std::vector<int> takeWaiting(int host);

    bool hasWaiting() const { return m_waiting > 0; }
    // Hosts are numbered from 0 in the order they were first added.
    int hostCount() const { return int(m_hosts.size()); }

private:
    struct Host
    {
        std::deque<int> waiting;
        int running = 0;
        bool queued = false; // in m_ready
    };
    void offer(int host);

    int m_perHost;
    int m_waiting = 0;
    std::vector<Host> m_hosts;
    QHash<QString, int> m_index;
    std::deque<int> m_ready; // hosts that may have something to hand out, in turn
};
