#pragma once

#include "LinkStatus.h"
#include "ProbeTarget.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class ServiceList;

// The results of a check, by URL, so they follow the services through moves and edits:
// a service whose URL changed since has no result.
class CheckResults
{
public:
    void record(const ProbeTarget& target, const ProbeResult& result);
    void clear();
    bool isEmpty() const { return m_streams.isEmpty() && m_picons.isEmpty(); }

    std::optional<ProbeResult> stream(const Service& service) const;
    // None as well for a service without a picon URL.
    std::optional<ProbeResult> picon(const Service& service) const;

    // The services of the list with a result, by stream status and by picon status.
    StatusCounts streamCounts(const ServiceList& list) const;
    StatusCounts piconCounts(const ServiceList& list) const;

    // The rows, ascending, whose stream is dead.
    std::vector<int> deadRows(const ServiceList& list) const;

private:
    QHash<QString, ProbeResult> m_streams;
    QHash<QString, ProbeResult> m_picons;
};
