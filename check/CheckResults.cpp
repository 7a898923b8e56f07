/*
 * Keeps the latest probe result per URL, in separate tables for streams and picons, and answers by
 * looking up a service's current URL. Counts and dead rows are worked out afresh from the list on
 * each call, so nothing here needs updating when rows move.
 */
#include "CheckResults.h"

#include "ServiceList.h"

namespace {

std::optional<ProbeResult> lookup(const QHash<QString, ProbeResult>& results, const QString& url)
{
    const auto it = results.constFind(url);
    return it == results.constEnd() ? std::nullopt : std::optional<ProbeResult>(*it);
}

// Counts services, not URLs: two services sharing one dead URL add two, though a single result is
// stored. Services without a result are left out.
template <typename Find> StatusCounts countBy(const ServiceList& list, Find find)
{
    StatusCounts counts;
    for (const Service& s : list.services())
        if (const std::optional<ProbeResult> r = find(s)) counts.add(r->status);
    return counts;
}

} // namespace

// A second result for the same URL and kind replaces the first.
void CheckResults::record(const ProbeTarget& target, const ProbeResult& result)
{
    (target.kind == ProbeKind::Stream ? m_streams : m_picons).insert(target.url, result);
}

void CheckResults::clear()
{
    m_streams.clear();
    m_picons.clear();
}

std::optional<ProbeResult> CheckResults::stream(const Service& service) const
{
    return lookup(m_streams, service.url);
}

std::optional<ProbeResult> CheckResults::picon(const Service& service) const
{
    return service.picon.isEmpty() ? std::nullopt : lookup(m_picons, service.picon);
}

StatusCounts CheckResults::streamCounts(const ServiceList& list) const
{
    return countBy(list, [this](const Service& s) { return stream(s); });
}

StatusCounts CheckResults::piconCounts(const ServiceList& list) const
{
    return countBy(list, [this](const Service& s) { return picon(s); });
}

std::vector<int> CheckResults::deadRows(const ServiceList& list) const
{
    std::vector<int> rows;
    for (int row = 0; row < list.RowCount(); ++row) {
        const std::optional<ProbeResult> r = stream(list.at(row));
        // An unchecked stream is not dead: a service without a result is skipped.
        if (r && r->status == LinkStatus::Dead) rows.push_back(row);
    }
    return rows;
}
