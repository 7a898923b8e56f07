#pragma once

#include "Service.h"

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
std::vector<ProbeTarget> distinctTargets(const std::vector<Service>& services);
