#include "ListHistory.h"

#include "ListSteps.h"

ListHistory::ListHistory(ServiceList& list, std::function<bool()> modified, std::function<void(bool)> setModified,
                         QObject* parent)
    : QObject(parent), m_list(list), m_modified(std::move(modified)), m_setModified(std::move(setModified))
{
    m_stack.setUndoLimit(StepLimit);
}

void ListHistory::push(ListStep* step, bool keepsModified)
{
    const bool wasModified = m_modified();
    if (bytes() + step->bytes() > ByteLimit) restart(wasModified);
    m_stack.push(step);
    if (keepsModified && !wasModified) m_stack.setClean();
    updateModified();
}

void ListHistory::undo()
{
    m_stack.undo();
    updateModified();
}

void ListHistory::redo()
{
    m_stack.redo();
    updateModified();
}

void ListHistory::aboutToRead(bool merging)
{
    m_beforeMerge.reset();
    // Copies share the services' texts: the copy costs a pointer per text, not the texts.
    if (merging) m_beforeMerge = m_list.services();
}

void ListHistory::read(const QString& name)
{
    if (!m_beforeMerge) {
        restart(m_modified());
        return;
    }
    const std::vector<Service> before = *std::exchange(m_beforeMerge, std::nullopt);
    // A merge updates services in place and appends the rest.
    std::vector<PlacedService> updatedFrom, updatedTo;
    const int kept = std::min(int(before.size()), m_list.RowCount());
    for (int row = 0; row < kept; ++row) {
        if (before[size_t(row)] == m_list.at(row)) continue;
        updatedFrom.push_back({row, before[size_t(row)]});
        updatedTo.push_back({row, m_list.at(row)});
    }
    const int appended = m_list.RowCount() - kept;
    if (updatedTo.empty() && appended == 0) return;
    push(ChangeStep::madeMerge(*this, name, std::move(updatedFrom), std::move(updatedTo), appended), true);
}

void ListHistory::saved()
{
    m_stack.setClean();
}

void ListHistory::restart(bool modified)
{
    m_stack.clear();
    // A list still to be saved has no saved state left to return to.
    if (modified) m_stack.resetClean();
}

size_t ListHistory::bytes() const
{
    size_t total = 0;
    for (int i = 0; i < m_stack.count(); ++i)
        total += static_cast<const ListStep*>(m_stack.command(i))->bytes();
    return total;
}

void ListHistory::updateModified()
{
    m_setModified(!m_stack.isClean());
}
