/*
 * Works out new orders for the list's rows, in which place i holds the old row that goes there.
 * Both row orders deal rows into one run per group by a counting sort, and because rows are dealt
 * in sequence, their earlier order survives inside a group. The sort by name feeds a finished name
 * order into that deal, while movedGroup permutes group numbers only, in the form byGroupOrder
 * takes.
 */
#include "GroupOrders.h"

#include "GroupIndex.h"
#include "NameCollator.h"
#include "ServiceQueries.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace GroupOrders {

std::vector<int> byGroupOrder(const GroupIndex& index, const std::vector<int>& groupOrder)
{
    // Counting sort: each group's first place, then the rows dealt out in list order.
    std::vector<size_t> start(index.counts.size());
    size_t place = 0;
    for (int g : groupOrder) {
        // With counts 3, 2, 4 and groupOrder 2, 0, 1 the starts become 4, 7, 0. A group left out
        // would keep start 0 and overwrite another group's rows.
        start[size_t(g)] = place;
        place += size_t(index.counts[size_t(g)]);
    }
    std::vector<int> order(index.rowGroup.size());
    for (size_t r = 0; r < index.rowGroup.size(); ++r)
        order[start[size_t(index.rowGroup[r])]++] = int(r);
    return order;
}

std::vector<int> movedGroup(int groupCount, int from, int before)
{
    std::vector<int> groups(static_cast<size_t>(groupCount));
    std::iota(groups.begin(), groups.end(), 0);
    if (from < 0 || from >= groupCount || before < 0 || before > groupCount) return groups;
    groups.erase(groups.begin() + from);
    // Erasing from moves the later groups down by one, so a target behind it moves too: of four
    // groups, 0 put before 3 gives 1, 2, 0, 3.
    groups.insert(groups.begin() + (before > from ? before - 1 : before), from);
    return groups;
}

std::vector<int> byGroupThenName(const ServiceList& list, const GroupIndex& index,
                                 const std::vector<int>* within, const std::atomic<bool>* cancelled)
{
    // The groups ranked by their names' keys, the empty name (no group) last.
    const size_t groups = index.names.size();
    NameCollator collator;
    NameCollator::Keys keys;
    std::vector<size_t> keyAt(groups);
    for (size_t g = 0; g < groups; ++g) {
        // Offsets, not pointers, since the buffer can move while keys are appended.
        keyAt[g] = keys.size();
        collator.appendKey(index.names[g], keys);
    }
    const auto key = [&](size_t g) { return std::string_view(keys.data() + keyAt[g]); };
    std::vector<int> ranked(groups);
    std::iota(ranked.begin(), ranked.end(), 0);
    std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
        const bool noA = index.names[size_t(a)].isEmpty(), noB = index.names[size_t(b)].isEmpty();
        if (noA != noB) return noB;
        return key(size_t(a)) < key(size_t(b));
    });
    std::vector<int> rank(groups);
    for (size_t i = 0; i < groups; ++i)
        rank[size_t(ranked[i])] = int(i);

    // Sorted by name first; dealing the rows out by group keeps that order inside each group.
    const std::vector<int> byName = nameSortOrder(list, false, within, cancelled);
    if (byName.empty()) return {};
    std::vector<size_t> start(groups + 1, 0);
    // Counting one place further on turns the sums into starts: counts 3, 2 give 0, 3, 5.
    for (int row : byName)
        ++start[size_t(rank[size_t(index.rowGroup[size_t(row)])]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> sorted(byName.size());
    for (int row : byName)
        sorted[start[size_t(rank[size_t(index.rowGroup[size_t(row)])])]++] = row;
    if (!within) return sorted;
    std::vector<int> order(size_t(list.RowCount()));
    std::iota(order.begin(), order.end(), 0);
    // With within 2, 5, 7 and sorted 7, 2, 5, places 2, 5 and 7 receive rows 7, 2 and 5.
    for (size_t i = 0; i < sorted.size(); ++i)
        order[size_t((*within)[i])] = sorted[i];
    return order;
}

} // namespace GroupOrders
