#include "ListHistory.h"

#include "ListDocument.h"
#include "ListSteps.h"

ListHistory::ListHistory(ListDocument& document, QObject* parent) : QObject(parent), m_document(document)
{
    m_stack.setUndoLimit(StepLimit);
    connect(&document, &ListDocument::aboutToRead, this, &ListHistory::aboutToRead);
    connect(&document, &ListDocument::read, this, &ListHistory::read);
    connect(&document, &ListDocument::saved, &m_stack, &QUndoStack::setClean);
}

ServiceList& ListHistory::list()
{
    return m_document.services();
}

void ListHistory::push(ListStep* step, bool keepsModified)
{
    const bool wasModified = m_document.ListModified();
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

void ListHistory::aboutToRead()
{
    m_beforeMerge.reset();
    // Copies share the services' texts: the copy costs a pointer per text, not the texts.
    if (m_document.MergeMode()) m_beforeMerge = list().services();
}

void ListHistory::read()
{
    if (!m_beforeMerge) {
        restart(m_document.ListModified());
        return;
    }
    const std::vector<Service> before = *std::exchange(m_beforeMerge, std::nullopt);
    // A merge updates services in place and appends the rest.
    std::vector<PlacedService> updatedFrom, updatedTo;
    const ServiceList& services = list();
    const int kept = std::min(int(before.size()), services.RowCount());
    for (int row = 0; row < kept; ++row) {
        if (before[size_t(row)] == services.at(row)) continue;
        updatedFrom.push_back({row, before[size_t(row)]});
        updatedTo.push_back({row, services.at(row)});
    }
    const int appended = services.RowCount() - kept;
    if (updatedTo.empty() && appended == 0) return;
    push(ChangeStep::madeMerge(*this, QStringLiteral("Sync"), std::move(updatedFrom), std::move(updatedTo),
                               appended),
         true);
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
    if (m_stack.isClean())
        m_document.markSaved();
    else
        m_document.markModified();
}
