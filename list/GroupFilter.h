#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

struct ServiceTexts;

// The playlist groups a read keeps, as kivora-cli's --group and --drop-group name them: with
// groups to keep, only those; never a group to drop. Names match exactly, in UTF-8; the empty
// name stands for the services without a group. Read on every thread a read runs on.
class GroupFilter
{
public:
    void keep(QByteArray group) { m_keep.push_back(std::move(group)); }
    void drop(QByteArray group) { m_drop.push_back(std::move(group)); }
    bool isEmpty() const { return m_keep.empty() && m_drop.empty(); }

    // Whether the entry, with its compact extras, stays.
    bool keeps(const ServiceTexts& entry) const;

private:
    std::vector<QByteArray> m_keep;
    std::vector<QByteArray> m_drop;
};
