#pragma once

#include "ServiceList.h"

#include <utility>
#include <vector>

// The door to a list that no undo history records: kivora-cli's batch work and lists built
// outside a window (benchmarks, tests). The window's list changes only through its history's
// steps and the readers' import frame. Services appended through one ListEdit reach the
// views in one reset, when it ends or makes another change.
class ListEdit
{
public:
    explicit ListEdit(ServiceList& list) : m_list(list) {}
    ~ListEdit();
    ListEdit(const ListEdit&) = delete;
    ListEdit& operator=(const ListEdit&) = delete;

    void append(const Service& service);
    // As ServiceList's own: each checks the rows it is given and changes nothing on a refusal.
    StoredServices takeServices(const std::vector<int>& rows);
    bool putServices(const StoredServices& services);
    bool setServices(const StoredServices& services);
    bool moveBlock(int first, int count, int to);
    bool reorder(const std::vector<int>& order);

private:
    void endAppending();

    ServiceList& m_list;
    bool m_appending = false;
};
