/*
 * Turns a move of selected rows into an undo step without touching the list itself. A contiguous
 * block becomes a BlockMoveStep and other selections an OrderStep; null means there is nothing to
 * move or no room. The rows must be ascending and free of duplicates, and the caller takes over
 * the step returned.
 */
#include "RowMoves.h"

#include "ListHistory.h"
#include "ListSteps.h"

#include <algorithm>
#include <numeric>

namespace {

bool isBlock(const std::vector<int>& rows)
{
    return rows.back() - rows.front() + 1 == int(rows.size());
}

} // namespace

ListStep* shiftStep(ListHistory& history, const QString& name, const std::vector<int>& rows, int step,
                    const std::vector<int>* shown)
{
    const int count = history.list().RowCount();
    // placeOf and rowAt convert between a list row and its place among the shown rows, which must
    // be ascending and include the moved ones. With {1, 4, 9} shown, row 4 has place 1, and a step
    // of 1 leads to row 9.
    const auto placeOf = [shown](int row) {
        return shown ? int(std::lower_bound(shown->begin(), shown->end(), row) - shown->begin()) : row;
    };
    const auto rowAt = [shown](int place) { return shown ? (*shown)[size_t(place)] : place; };
    const int places = shown ? int(shown->size()) : count;
    if (rows.empty() || placeOf(rows.front()) + step < 0 || placeOf(rows.back()) + step >= places)
        return nullptr;
    // Rows next to each other in view may lie apart in the list, so a block move serves only when
    // no shown rows are given.
    if (!shown && isBlock(rows))
        return new BlockMoveStep(history, name, rows.front(), int(rows.size()), rows.front() + step);
    // Each row swaps with its neighbour, nearest end first, so neighbouring selected rows
    // keep their order and move together.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> after;
    after.reserve(rows.size());
    const auto swapWithNeighbour = [&](int row) {
        const int neighbour = rowAt(placeOf(row) + step);
        std::swap(order[size_t(row)], order[size_t(neighbour)]);
        after.push_back(neighbour);
    };
    // Rows {0, 2} of four with step 1: 2 swaps with 3, then 0 with 1, giving order {1, 0, 3, 2}
    // and the selection {1, 3}.
    if (step < 0)
        std::for_each(rows.begin(), rows.end(), swapWithNeighbour);
    else
        std::for_each(rows.rbegin(), rows.rend(), swapWithNeighbour);
    std::sort(after.begin(), after.end());
    return new OrderStep(history, name, std::move(order), std::move(after), OrderStep::Kind::Move);
}

ListStep* dropStep(ListHistory& history, const QString& name, const std::vector<int>& rows, int before)
{
    if (rows.empty()) return nullptr;
    const int count = int(rows.size());
    if (isBlock(rows)) {
        if (before >= rows.front() && before <= rows.back() + 1) return nullptr; // onto itself
        // Taking the block out moves the rows below it up: rows 2 and 3 dropped before row 6 start
        // at 6 - 2 = 4.
        const int to = before > rows.back() ? before - count : before;
        return new BlockMoveStep(history, name, rows.front(), count, to);
    }
    // The rows kept in place before the drop row, the dropped rows, then the rest.
    const int total = history.list().RowCount();
    std::vector<int> order;
    order.reserve(size_t(total));
    std::vector<bool> moved(size_t(total), false);
    for (int r : rows)
        moved[size_t(r)] = true;
    for (int r = 0; r < before; ++r)
        if (!moved[size_t(r)]) order.push_back(r);
    // Rows {1, 3} of five dropped before row 3: rows 0 and 2 stay ahead, so first is 2, the order
    // is {0, 2, 1, 3, 4} and rows 2 and 3 end up selected.
    const int first = int(order.size());
    order.insert(order.end(), rows.begin(), rows.end());
    for (int r = before; r < total; ++r)
        if (!moved[size_t(r)]) order.push_back(r);
    std::vector<int> after(static_cast<size_t>(count));
    std::iota(after.begin(), after.end(), first);
    return new OrderStep(history, name, std::move(order), std::move(after), OrderStep::Kind::Move);
}
