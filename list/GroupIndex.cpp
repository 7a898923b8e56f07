/*
 * Numbers the groups of a list in two parallel passes with a serial merge between them. In the
 * first, each part numbers the groups it meets for itself, so the threads share no map; the merge
 * gives those groups their final places, and the second pass rewrites each row's number to match.
 * A reordered list gets its index from the old one, without reading the services again.
 */
#include "GroupIndex.h"

#include "ParallelParts.h"
#include "PlaylistExtras.h"
#include "ServiceList.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

struct ViewHash
{
    using is_transparent = void;
    // With is_transparent, find() takes a string_view as it is; a std::string is made only for a
    // new name.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The groups one part of the list meets, numbered in the order it meets them.
struct PartGroups
{
    std::unordered_map<std::string, int, ViewHash, std::equal_to<>> numbers;
    std::vector<std::string_view> names; // keys of numbers, which stay where they are
    std::vector<int> counts;

    int number(std::string_view name)
    {
        if (const auto it = numbers.find(name); it != numbers.end()) return it->second;
        const auto [it, added] = numbers.emplace(std::string(name), int(names.size()));
        names.push_back(it->first);
        counts.push_back(0);
        return it->second;
    }
};

bool cancelledNow(const std::atomic<bool>* cancelled)
{
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

} // namespace

GroupIndex GroupIndex::of(const ServiceList& list, const std::atomic<bool>* cancelled)
{
    const size_t rows = size_t(list.RowCount());
    GroupIndex index;
    index.changeCount = list.changeCount();
    index.rowGroup.resize(rows);
    const size_t parts = partsFor(rows);
    std::vector<PartGroups> found(parts);
    runParts(parts, [&](size_t part) {
        const auto [first, last] = partRange(rows, part, parts);
        PartGroups& groups = found[part];
        std::string scratch;
        // Neighbours mostly share their group: the last one found is tried first.
        std::string_view lastName;
        int lastNumber = -1;
        for (size_t r = first; r < last; ++r) {
            if ((r & 4095) == 0 && cancelledNow(cancelled)) return;
            const ServiceTexts s = list.texts(int(r));
            const QByteArrayView group =
                s.extras.isEmpty() ? QByteArrayView() : PlaylistExtras::groupOf(s, scratch);
            const std::string_view name(group.data(), size_t(group.size()));
            if (lastNumber < 0 || name != lastName) {
                lastNumber = groups.number(name);
                // Points at the map's key, not at name, which may lie in scratch and be
                // overwritten by the next row.
                lastName = groups.names[size_t(lastNumber)];
            }
            ++groups.counts[size_t(lastNumber)];
            index.rowGroup[r] = lastNumber;
        }
    });
    // A part that stopped early leaves rows without a number, so nothing of the first pass is
    // used.
    if (cancelledNow(cancelled)) return {};
    // The parts in list order: a group's first part decides its place.
    PartGroups all;
    // For each part, its own group numbers to the final ones: if part 0 meets A, B and part 1
    // meets B, C, the final order is A, B, C and toAll[1] is {1, 2}.
    std::vector<std::vector<int>> toAll(parts);
    for (size_t part = 0; part < parts; ++part)
        for (size_t g = 0; g < found[part].names.size(); ++g) {
            const int number = all.number(found[part].names[g]);
            all.counts[size_t(number)] += found[part].counts[g];
            toAll[part].push_back(number);
        }
    runParts(parts, [&](size_t part) {
        const auto [first, last] = partRange(rows, part, parts);
        for (size_t r = first; r < last; ++r)
            index.rowGroup[r] = toAll[part][size_t(index.rowGroup[r])];
    });
    index.names.reserve(all.names.size());
    for (std::string_view name : all.names)
        index.names.emplace_back(name.data(), qsizetype(name.size()));
    index.counts = std::move(all.counts);
    return index;
}

GroupIndex GroupIndex::reordered(const std::vector<int>& order, quint64 changeCountAfter) const
{
    GroupIndex index;
    index.changeCount = changeCountAfter;
    index.rowGroup.resize(order.size());
    // Old place to new, -1 until the group is first met. With names {A, B}, rowGroup {0, 0, 1} and
    // order {2, 0, 1}, B comes first and the rows become {0, 1, 1}.
    std::vector<int> renumbered(names.size(), -1);
    for (size_t r = 0; r < order.size(); ++r) {
        const size_t group = size_t(rowGroup[size_t(order[r])]);
        int& number = renumbered[group];
        if (number < 0) {
            number = int(index.names.size());
            index.names.push_back(names[group]);
            // The count is carried over whole, so order must hold every old row exactly once.
            index.counts.push_back(counts[group]);
        }
        index.rowGroup[r] = number;
    }
    return index;
}

int GroupIndex::find(QByteArrayView name) const
{
    for (size_t g = 0; g < names.size(); ++g)
        if (names[g] == name) return int(g);
    return -1;
}

std::vector<int> GroupIndex::rowsOf(const std::vector<bool>& wanted) const
{
    std::vector<int> rows;
    // wanted needs an entry for every group, as it is indexed unchecked.
    for (size_t r = 0; r < rowGroup.size(); ++r)
        if (wanted[size_t(rowGroup[r])]) rows.push_back(int(r));
    return rows;
}
