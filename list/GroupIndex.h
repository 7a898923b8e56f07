#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <atomic>
#include <vector>

class ServiceList;

// The playlist groups of a list: each group once, in the order its first service stands,
// with its count and the group of every row. Services without a group form the group with
// the empty name.
struct GroupIndex
{
    std::vector<QByteArray> names; // UTF-8
    std::vector<int> counts;
    std::vector<int> rowGroup; // the group of each row, by its place in names
    quint64 changeCount = 0;   // the list's, when it was built: the index holds while it stays

    // Built in one pass over the list, on the cores the process may use. Once cancelled is
    // set, the build ends early with an empty index.
    static GroupIndex of(const ServiceList& list, const std::atomic<bool>* cancelled = nullptr);

    // The index of the list once reordered so that row i is what row order[i] was, as the
    // list's changeCount then stands: the same groups and counts, placed as their first
    // services now stand.
    GroupIndex reordered(const std::vector<int>& order, quint64 changeCountAfter) const;

    // The group's place in names; -1 for a name no service has.
    int find(QByteArrayView name) const;
    // The rows of the groups marked in wanted (by place), ascending.
    std::vector<int> rowsOf(const std::vector<bool>& wanted) const;
};
