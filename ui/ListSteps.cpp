/*
 * Carries out, takes back and merges the undoable changes of the list. redo and undo both pass
 * through act, which runs a step's apply or revert only on a list that is as the history left it,
 * and reports a refusal to the history. Steps that remove or overwrite hold the services
 * themselves; moves and sorts hold only row numbers. A change that succeeds also sets the
 * selection, through a signal of the history.
 */
#include "ListSteps.h"

#include <QCoreApplication>

#include "ListHistory.h"
#include "ServiceQueries.h"

#include <algorithm>

namespace {

std::vector<int> block(int first, int count)
{
    std::vector<int> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        rows[size_t(i)] = first + i;
    return rows;
}

} // namespace

ListStep::ListStep(ListHistory& history, const QString& name) : m_history(history)
{
    setText(name);
}

void ListStep::redo()
{
    // QUndoStack calls redo while pushing. For a step marked as made that one call only clears the
    // mark, so a redo after an undo does apply the change.
    if (std::exchange(m_made, false)) return;
    act(&ListStep::apply);
}

void ListStep::undo()
{
    act(&ListStep::revert);
}

// The pointer is to a virtual method, so the subclass's own apply or revert runs. The history's
// check stands first in the condition: when it fails, the change is not tried at all.
void ListStep::act(bool (ListStep::*change)())
{
    // A change that came past the history may have put other services where the step looks.
    const bool fits = m_history.findsListAsLeft() && (this->*change)();
    m_history.leaveList();
    if (!fits) m_history.stepFailed();
}

void ListStep::nameMerged(const ListStep& next)
{
    if (next.text() != text()) setText(QCoreApplication::translate("ListSteps", "Move"));
}

ServiceList& ListStep::list()
{
    return m_history.list();
}

void ListStep::select(const std::vector<int>& rows)
{
    emit m_history.selectRows(rows);
}

RowsStep* RowsStep::removal(ListHistory& history, const QString& name, std::vector<int> rows)
{
    return new RowsStep(history, name, std::move(rows), {}, false);
}

RowsStep* RowsStep::insertion(ListHistory& history, const QString& name, StoredServices services)
{
    // Copied out before services is moved from: within one call the order in which the arguments
    // are initialised is not fixed.
    std::vector<int> rows = services.rows();
    return new RowsStep(history, name, std::move(rows), std::move(services), true);
}

RowsStep::RowsStep(ListHistory& history, const QString& name, std::vector<int> rows, StoredServices services,
                   bool inserting)
    : ListStep(history, name), m_rows(std::move(rows)), m_services(std::move(services)),
      m_inserting(inserting)
{
}

bool RowsStep::apply()
{
    return m_inserting ? put() : take();
}

bool RowsStep::revert()
{
    return m_inserting ? take() : put();
}

// The services pass from the list into the step, where put finds them. A count that differs from
// m_rows means the list did not give them all. m_rows must not be empty, since its first row is
// read for the selection.
bool RowsStep::take()
{
    m_services = list().takeServices(key(), m_rows);
    if (m_services.size() != m_rows.size()) return false;
    // The row that took the first one's place, or the new last row.
    const int next = std::min(m_rows.front(), list().RowCount() - 1);
    // Rows 3 and 4 taken from five leave three, so min(3, 2) selects row 2. An emptied list gives
    // -1 and selects nothing.
    select(next >= 0 ? std::vector<int>{next} : std::vector<int>{});
    return true;
}

bool RowsStep::put()
{
    if (!list().putServices(key(), m_services)) return false;
    // Let go only once the list has accepted them, so a refusal does not lose them. From here
    // bytes counts no services for this step until they are taken out again.
    m_services = {};
    select(m_rows);
    return true;
}

size_t RowsStep::bytes() const
{
    return sizeof(*this) + m_rows.capacity() * sizeof(int) + m_services.bytes();
}

ChangeStep::ChangeStep(ListHistory& history, const QString& name, StoredServices before, StoredServices after)
    : ListStep(history, name), m_before(std::move(before)), m_after(std::move(after))
{
}

ChangeStep* ChangeStep::madeMerge(ListHistory& history, const QString& name, StoredServices before,
                                  StoredServices after, int appended)
{
    auto* step = new ChangeStep(history, name, std::move(before), std::move(after));
    // The appended services are in the list already, so their count is enough; revert takes them
    // from the end and keeps them. The made mark stops the push from applying the merge a second
    // time.
    step->m_appendedCount = appended;
    step->m_merge = true;
    step->markMade();
    return step;
}

ChangeStep* ChangeStep::renaming(ListHistory& history, const QString& name, const std::vector<int>& rows,
                                 const std::vector<QString>& names)
{
    StoredServices before;
    StoredServices after = renamedServices(history.list(), rows, names, &before);
    return after.empty() ? nullptr : new ChangeStep(history, name, std::move(before), std::move(after));
}

// Overwrites first and then puts the appended services back; revert goes the other way round.
// m_appended holds services only between the undo of a merge and its redo, so for other changes
// the second call gets an empty set.
bool ChangeStep::apply()
{
    if (!list().setServices(key(), m_after) || !list().putServices(key(), m_appended)) return false;
    m_appended = {};
    // A merge selects the first row, as the read did.
    select(m_merge ? std::vector<int>{0} : m_after.rows());
    return true;
}

bool ChangeStep::revert()
{
    if (m_appendedCount > 0) {
        // Keeps the first row of the block from going negative. With 12 rows and 5 appended, rows
        // 7 to 11 are taken out.
        if (list().RowCount() < m_appendedCount) return false;
        m_appended = list().takeServices(key(), block(list().RowCount() - m_appendedCount, m_appendedCount));
    }
    if (!list().setServices(key(), m_before)) return false;
    select(m_merge ? std::vector<int>{0} : m_before.rows());
    return true;
}

size_t ChangeStep::bytes() const
{
    return sizeof(*this) + m_before.bytes() + m_after.bytes() + m_appended.bytes();
}

// to is the row where the block starts after the move, not the row it was dropped before. That is
// why revert only swaps the two ends: rows 2 and 3 moved to 5 stand at 5 and 6, and moving two
// rows from 5 to 2 brings them back.
BlockMoveStep::BlockMoveStep(ListHistory& history, const QString& name, int first, int count, int to)
    : ListStep(history, name), m_first(first), m_count(count), m_to(to)
{
}

bool BlockMoveStep::apply()
{
    if (!list().moveBlock(key(), m_first, m_count, m_to)) return false;
    select(block(m_to, m_count));
    return true;
}

bool BlockMoveStep::revert()
{
    if (!list().moveBlock(key(), m_to, m_count, m_first)) return false;
    select(block(m_first, m_count));
    return true;
}

bool BlockMoveStep::mergeWith(const QUndoCommand* other)
{
    // QUndoStack offers steps of equal id, and OrderStep shares this one, hence the cast. The next
    // move has been carried out by now, so only the record changes. It must start where this one
    // ended: 2 to 3 and then 3 to 4 become 2 to 4.
    const auto* next = dynamic_cast<const BlockMoveStep*>(other);
    if (!next || next->m_first != m_to || next->m_count != m_count) return false;
    nameMerged(*next);
    m_to = next->m_to;
    // Moved back where they stood: the step is gone from the history.
    setObsolete(m_to == m_first);
    return true;
}

OrderStep::OrderStep(ListHistory& history, const QString& name, std::vector<int> order,
                     std::vector<int> selectedAfter, Kind kind)
    : ListStep(history, name), m_order(std::move(order)), m_selectedAfter(std::move(selectedAfter)),
      m_kind(kind)
{
    invert();
}

// Turns order round into a table from old row to new row. Order {2, 0, 1} gives the places {1, 2,
// 0}, so rows {0, 2} stand at 1 and 0, returned as {0, 1}. order must hold each row exactly once.
std::vector<int> OrderStep::placesAfter(const std::vector<int>& order, const std::vector<int>& rows)
{
    std::vector<int> place(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        place[size_t(order[i])] = int(i);
    std::vector<int> after;
    after.reserve(rows.size());
    for (int row : rows)
        after.push_back(place[size_t(row)]);
    std::sort(after.begin(), after.end());
    return after;
}

// Derives what undo needs from m_order and m_selectedAfter, so it has to run again whenever those
// change, as after a merge. With order {2, 0, 1}, a row selected at 0 afterwards was row 2 before.
void OrderStep::invert()
{
    m_inverse.assign(m_order.size(), 0);
    for (size_t i = 0; i < m_order.size(); ++i)
        m_inverse[size_t(m_order[i])] = int(i);
    m_selectedBefore.clear();
    for (int row : m_selectedAfter)
        m_selectedBefore.push_back(m_order[size_t(row)]);
    std::sort(m_selectedBefore.begin(), m_selectedBefore.end());
}

bool OrderStep::apply()
{
    if (!list().reorder(key(), m_order)) return false;
    select(m_selectedAfter);
    return true;
}

bool OrderStep::revert()
{
    if (!list().reorder(key(), m_inverse)) return false;
    select(m_selectedBefore);
    return true;
}

bool OrderStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const OrderStep*>(other);
    // The next step must start from the very rows this one left selected; otherwise it moves a
    // different selection and stays a step of its own.
    if (!next || next->m_kind != Kind::Move || next->m_order.size() != m_order.size() ||
        next->m_selectedBefore != m_selectedAfter)
        return false;
    nameMerged(*next);
    // Row i after both is row next[i] after this one, which was row m_order[next[i]] before it.
    std::vector<int> order(m_order.size());
    // For example, {1, 0, 2} followed by {0, 2, 1} gives {1, 2, 0}: the first row has gone down
    // twice.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = m_order[size_t(next->m_order[i])];
    m_order = std::move(order);
    m_selectedAfter = next->m_selectedAfter;
    invert();
    // An ascending order is the untouched one, so the moves have cancelled out and the step can
    // leave the history.
    setObsolete(std::is_sorted(m_order.begin(), m_order.end()));
    return true;
}

size_t OrderStep::bytes() const
{
    return sizeof(*this) +
           (m_order.size() + m_inverse.size() + m_selectedAfter.size() + m_selectedBefore.size()) *
               sizeof(int);
}
