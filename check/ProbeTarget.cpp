/*
 * Collects the URLs to probe in one pass, with one set of URLs seen for streams and another for
 * picons, so a URL used as both yields two targets, one of each kind.
 */
#include "ProbeTarget.h"

#include <QSet>

std::vector<ProbeTarget> distinctTargets(const std::vector<Service>& services)
{
    std::vector<ProbeTarget> targets;
    QSet<QString> streams, picons;
    streams.reserve(qsizetype(services.size()));
    picons.reserve(qsizetype(services.size()));
    for (const Service& s : services) {
        if (!streams.contains(s.url)) {
            streams.insert(s.url);
            targets.push_back({ProbeKind::Stream, s.url});
        }
        if (!s.picon.isEmpty() && !picons.contains(s.picon)) {
            picons.insert(s.picon);
            targets.push_back({ProbeKind::Picon, s.picon});
        }
    }
    return targets;
}
