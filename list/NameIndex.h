#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <vector>

class ServiceList;

// Name -> first row holding it, for the merge rule: O(1) per entry. An open-addressing
// table of (hash, row) pairs whose keys are the list's own names, compared where the list
// stores them: 8 bytes a slot, no name copied, and the list may move its blocks.
class NameIndex
{
public:
    // Every row of the list; of rows sharing a name the lowest wins.
    void build(const ServiceList& list);
    // Only the rows named as one of names (the lowest of each): one pass over the list's
    // names, on every core, instead of a table of all of them. Finds nothing else but the
    // rows added later. For a merge of a few entries: ImportFrame::kFewEntries says its gain.
    void buildFor(const ServiceList& list, const std::vector<QByteArrayView>& names);
    // The row named name, whose hashOf() is hash, or -1.
    int find(QByteArrayView name, std::size_t hash, const ServiceList& list) const;
    static std::size_t hashOf(QByteArrayView name);
    // A row whose name the index does not hold yet.
    void add(int row, const ServiceList& list);
    // No two rows of the list share a name (as built, with the rows added since); never
    // said of an index built for a few names.
    bool namesAreUnique() const { return m_unique; }

private:
    struct Slot
    {
        std::uint32_t hash;
        std::int32_t row; // -1: free
    };

    std::size_t slotOf(QByteArrayView name, std::size_t hash, const ServiceList& list) const;
    void add(int row, std::size_t hash);
    void insert(std::size_t hash, int row);
    void rehash(std::size_t size);

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
    bool m_unique = true;
};
