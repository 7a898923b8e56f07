/*
 * Decides whether a read keeps an entry by comparing its playlist group with the dropped and the
 * kept names.
 */
#include "GroupFilter.h"

#include "PlaylistExtras.h"
#include "ServiceRecord.h"

#include <algorithm>
#include <string>

bool GroupFilter::keeps(const ServiceTexts& entry) const
{
    std::string scratch; // a group that must be decoded; short ones need no allocation
    const QByteArrayView group =
        entry.extras.isEmpty() ? QByteArrayView() : PlaylistExtras::groupOf(entry, scratch);
    const auto named = [group](const QByteArray& name) { return name == group; };
    // Dropping is tested first, so a group named in both lists is left out.
    if (std::any_of(m_drop.begin(), m_drop.end(), named)) return false;
    return m_keep.empty() || std::any_of(m_keep.begin(), m_keep.end(), named);
}
