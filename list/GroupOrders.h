#pragma once

#include <atomic>
#include <vector>

class ServiceList;
struct GroupIndex;

// Orders of the list by its groups, as ServiceList::reorder takes them: row i of the new list
// is row order[i]. Services keep their order inside each group.
namespace GroupOrders {

// The groups one after the other in the order given (a permutation of the index's groups).
std::vector<int> byGroupOrder(const GroupIndex& index, const std::vector<int>& groupOrder);

// The order with the group at from put before the group at before (the group count: last).
std::vector<int> movedGroup(int groupCount, int from, int before);

// By group name, then by name, as the sort by name compares names; the services without a
// group last. With within (list rows, ascending) only those rows are sorted, among the places
// they hold: order holds every row. Once cancelled is set, the sort ends early with nothing to use.
std::vector<int> byGroupThenName(const ServiceList& list, const GroupIndex& index,
                                 const std::vector<int>* within = nullptr,
                                 const std::atomic<bool>* cancelled = nullptr);

} // namespace GroupOrders
