/*
 * Keeps an open-addressing hash table from service name to row, probed linearly from the low bits
 * of the hash. A build fills it from the list, with all names or a wanted few, and later rows join
 * one at a time. Lookups compare against the names in the list itself, so an indexed row must keep
 * its name and number.
 */
#include "NameIndex.h"

#include "ParallelParts.h"
#include "ServiceList.h"

#include <QHashFunctions>
#include <algorithm>
#include <bit>

namespace {

// Kept at most half full, so a miss ends after a probe or two.
std::size_t slotsFor(std::size_t names)
{
    // A power of two, so a mask can stand for the modulo: 9 names ask for 18 and get 32 slots.
    return std::bit_ceil(std::max<std::size_t>(16, 2 * names));
}

} // namespace

std::size_t NameIndex::hashOf(QByteArrayView name)
{
    // The fixed seed lets a caller hash a name ahead of find().
    return qHash(name, 0);
}

void NameIndex::build(const ServiceList& list)
{
    const int rows = list.RowCount();
    m_slots.assign(slotsFor(std::size_t(rows)), Slot{0, -1});
    m_count = 0;
    m_unique = true;
    for (int row = 0; row < rows; ++row) {
        const QByteArrayView name = list.texts(row).name;
        const std::size_t hash = hashOf(name);
        // Rows come in ascending order, so a taken slot already holds the lowest row of that name.
        if (m_slots[slotOf(name, hash, list)].row < 0)
            insert(hash, row);
        else
            m_unique = false;
    }
}

void NameIndex::buildFor(const ServiceList& list, const std::vector<QByteArrayView>& names)
{
    std::vector<std::size_t> wanted;
    for (const QByteArrayView name : names)
        wanted.push_back(hashOf(name));
    std::sort(wanted.begin(), wanted.end());
    const std::size_t rows = std::size_t(list.RowCount());
    const std::size_t parts = partsFor(rows);
    std::vector<std::vector<int>> found(parts); // rows whose name hashes as a wanted one
    runParts(parts, [&](std::size_t part) {
        const auto [first, last] = partRange(rows, part, parts);
        for (std::size_t row = first; row < last; ++row)
            if (std::binary_search(wanted.begin(), wanted.end(), hashOf(list.texts(int(row)).name)))
                found[part].push_back(int(row));
    });
    m_slots.assign(slotsFor(names.size()), Slot{0, -1});
    m_count = 0;
    m_unique = false;
    for (const std::vector<int>& partRows : found)
        for (const int row : partRows) {
            const QByteArrayView name = list.texts(row).name;
            const std::size_t hash = hashOf(name);
            // Parts are walked in order, so the lowest row comes first. Other names that share a
            // wanted hash get in too, hence add(), which can grow the table.
            if (m_slots[slotOf(name, hash, list)].row < 0) add(row, hash);
        }
}

std::size_t NameIndex::slotOf(QByteArrayView name, std::size_t hash, const ServiceList& list) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        // At least half the slots are free, so the probe ends.
        if (s.row < 0 || (s.hash == std::uint32_t(hash) && list.texts(s.row).name == name)) return i;
    }
}

int NameIndex::find(QByteArrayView name, std::size_t hash, const ServiceList& list) const
{
    if (m_slots.empty()) return -1;
    return m_slots[slotOf(name, hash, list)].row;
}

void NameIndex::add(int row, const ServiceList& list)
{
    add(row, hashOf(list.texts(row).name));
}

void NameIndex::add(int row, std::size_t hash)
{
    if (2 * (m_count + 1) > m_slots.size()) rehash(slotsFor(m_count + 1));
    insert(hash, row);
}

void NameIndex::insert(std::size_t hash, int row)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    // No names are compared here: the caller must know that the name is absent.
    while (m_slots[i].row >= 0)
        i = (i + 1) & mask;
    m_slots[i] = Slot{std::uint32_t(hash), row};
    ++m_count;
}

void NameIndex::rehash(std::size_t size)
{
    decltype(m_slots) old(size, Slot{0, -1});
    old.swap(m_slots);
    m_count = 0;
    // The stored 32 bits of a hash place it as the whole hash does, in up to 2^32 slots.
    for (const Slot& s : old)
        if (s.row >= 0) insert(s.hash, s.row);
}
