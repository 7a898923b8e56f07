#pragma once

#include "Service.h"

#include <QSet>
#include <QString>
#include <vector>

// A picon must also be a picture; a stream only has to send something.
enum class ProbeKind { Stream, Picon };

struct ProbeTarget
{
    ProbeKind kind = ProbeKind::Stream;
    QString url;

    bool operator==(const ProbeTarget&) const = default;
};

// Every stream URL (an empty one included) and every non-empty picon URL of the services,
// each once, in the order they first appear: services that share a URL share its probe.
// Services is any range of Service values: a ServiceList's services() or a vector.
template <typename Services> std::vector<ProbeTarget> distinctTargets(const Services& services)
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
