#include "ListSteps.h"

#include "ListHistory.h"

#include <algorithm>

size_t serviceBytes(const Service& service)
{
    return sizeof(PlacedService) +
           size_t(service.name.size() + service.url.size() + service.picon.size()) * 2;
}

namespace {

size_t placedBytes(const std::vector<PlacedService>& services)
{
    size_t bytes = 0;
    for (const PlacedService& p : services)
        bytes += serviceBytes(p.service);
    return bytes;
}

std::vector<int> rowsOf(const std::vector<PlacedService>& services)
{
    std::vector<int> rows;
    rows.reserve(services.size());
    for (const PlacedService& p : services)
        rows.push_back(p.row);
    return rows;
}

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

RowsStep* RowsStep::insertion(ListHistory& history, const QString& name, std::vector<PlacedService> services)
{
    std::vector<int> rows = rowsOf(services);
    return new RowsStep(history, name, std::move(rows), std::move(services), true);
}

RowsStep::RowsStep(ListHistory& history, const QString& name, std::vector<int> rows,
                   std::vector<PlacedService> services, bool inserting)
    : ListStep(history, name), m_rows(std::move(rows)), m_services(std::move(services)),
      m_inserting(inserting)
{
}

void RowsStep::redo()
{
    m_inserting ? put() : take();
}

void RowsStep::undo()
{
    m_inserting ? take() : put();
}

void RowsStep::take()
{
    m_services = list().takeServices(m_rows);
    // The row that took the first one's place, or the new last row.
    const int next = std::min(m_rows.front(), list().RowCount() - 1);
    select(next >= 0 ? std::vector<int>{next} : std::vector<int>{});
}

void RowsStep::put()
{
    list().putServices(std::exchange(m_services, {}));
    select(m_rows);
}

size_t RowsStep::bytes() const
{
    return sizeof(*this) + m_rows.size() * sizeof(int) + placedBytes(m_services);
}

ChangeStep::ChangeStep(ListHistory& history, const QString& name, std::vector<PlacedService> before,
                       std::vector<PlacedService> after)
    : ListStep(history, name), m_before(std::move(before)), m_after(std::move(after))
{
}

ChangeStep* ChangeStep::madeMerge(ListHistory& history, const QString& name,
                                  std::vector<PlacedService> before, std::vector<PlacedService> after,
                                  int appended)
{
    auto* step = new ChangeStep(history, name, std::move(before), std::move(after));
    step->m_appendedCount = appended;
    step->m_made = step->m_merge = true;
    return step;
}

void ChangeStep::redo()
{
    if (std::exchange(m_made, false)) return;
    list().setServices(m_after);
    list().putServices(std::exchange(m_appended, {}));
    // A merge selects the first row, as the read did.
    select(m_merge ? std::vector<int>{0} : rowsOf(m_after));
}

void ChangeStep::undo()
{
    if (m_appendedCount > 0)
        m_appended = list().takeServices(block(list().RowCount() - m_appendedCount, m_appendedCount));
    list().setServices(m_before);
    select(m_merge ? std::vector<int>{0} : rowsOf(m_before));
}

size_t ChangeStep::bytes() const
{
    return sizeof(*this) + placedBytes(m_before) + placedBytes(m_after) + placedBytes(m_appended);
}

BlockMoveStep::BlockMoveStep(ListHistory& history, const QString& name, int first, int count, int to)
    : ListStep(history, name), m_first(first), m_count(count), m_to(to)
{
}

void BlockMoveStep::redo()
{
    list().moveBlock(m_first, m_count, m_to);
    select(block(m_to, m_count));
}

void BlockMoveStep::undo()
{
    list().moveBlock(m_to, m_count, m_first);
    select(block(m_first, m_count));
}

OrderStep::OrderStep(ListHistory& history, const QString& name, std::vector<int> order,
                     std::vector<int> selectedAfter)
    : ListStep(history, name), m_order(std::move(order)), m_inverse(m_order.size()),
      m_selectedAfter(std::move(selectedAfter))
{
    for (size_t i = 0; i < m_order.size(); ++i)
        m_inverse[size_t(m_order[i])] = int(i);
    for (int row : m_selectedAfter)
        m_selectedBefore.push_back(m_order[size_t(row)]);
    std::sort(m_selectedBefore.begin(), m_selectedBefore.end());
}

void OrderStep::redo()
{
    list().reorder(m_order);
    select(m_selectedAfter);
}

void OrderStep::undo()
{
    list().reorder(m_inverse);
    select(m_selectedBefore);
}

size_t OrderStep::bytes() const
{
    return sizeof(*this) +
           (m_order.size() + m_inverse.size() + m_selectedAfter.size() + m_selectedBefore.size()) *
               sizeof(int);
}
