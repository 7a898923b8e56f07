/*
 * Runs steps on the document's list and keeps them on a QUndoStack. leaveList notes the list's
 * change count and catchUp compares it later: a difference means the list was changed past the
 * history, whose steps are then dropped. The document's signals drive the rest: a read starts the
 * history afresh or becomes a merge step, and a save marks the clean state.
 */
#include "ListHistory.h"

#include "ListDocument.h"
#include "ListSteps.h"

ListHistory::ListHistory(ListDocument& document, QObject* parent)
    : ChangeHistory(parent), m_document(document)
{
    m_stack.setUndoLimit(StepLimit);
    list().recordMerges();
    leaveList();
    document.follow(*this);
    connect(&document, &ListDocument::aboutToRead, this, &ListHistory::catchUp);
    connect(&document, &ListDocument::read, this, &ListHistory::read);
    connect(&document, &ListDocument::saved, this, [this] {
        m_stack.setClean();
        emit moved();
    });
}

ServiceList& ListHistory::list()
{
    return m_document.services();
}

ListHistory::~ListHistory() = default;

// Takes the step over: it ends on the stack, or is deleted when it reports through stepFailed that
// it does not fit the list.
void ListHistory::push(ListStep* step, bool keepsModified)
{
    catchUp();
    const bool wasModified = m_document.ListModified();
    m_failed = false;
    // Made first, so the cap counts what the step holds once it has run.
    step->redo();
    if (m_failed) {
        delete step;
        settle();
        return;
    }
    // QUndoStack::push calls redo itself, so the step must know by then that it has already run.
    step->markMade();
    if (keepsModified) step->keepModified();
    // With 200 MiB held, a step of 60 MiB passes the 256 MiB limit, so the older steps go first
    // and this one stands alone. wasModified, read before the step ran, decides whether undoing it
    // leads back to a saved state.
    if (bytes() + step->bytes() > ByteLimit) restart(wasModified);
    m_stack.push(step);
    emit moved();
}

void ListHistory::undo()
{
    if (m_pending) return;
    m_failed = false;
    m_stack.undo();
    settle();
}

void ListHistory::redo()
{
    if (m_pending) return;
    m_failed = false;
    m_stack.redo();
    settle();
}

void ListHistory::settle()
{
    if (std::exchange(m_failed, false)) restart(true);
    emit moved();
}

void ListHistory::showPending(ListStep* step)
{
    catchUp();
    // An earlier pending step is taken back before the new one runs, so no more than one is ever
    // shown.
    dropPending();
    m_pending.reset(step);
    m_pending->redo();
}

void ListHistory::dropPending()
{
    // The member is emptied before the step's undo runs, and the step is deleted right after it.
    if (m_pending) std::exchange(m_pending, nullptr)->undo();
}

void ListHistory::read()
{
    std::optional<MergeRecord> merge = list().takeMergeRecord();
    if (!m_document.MergeMode() || !merge) {
        restart(m_document.ListModified());
        emit moved();
        return;
    }
    // The read's own change, which the step below records.
    leaveList();
    // A merge updates services in place and appends the rest.
    const int appended = list().RowCount() - merge->firstAppended;
    // With 120 rows now and firstAppended at 100, 20 were appended. A merge that updated and
    // appended nothing makes no step.
    if (merge->updatedBefore.empty() && appended == 0) return;
    // The updated services must be read before updatedBefore, which names their rows, is moved
    // into the step.
    StoredServices updated = list().storedAt(merge->updatedBefore.rows());
    push(ChangeStep::madeMerge(*this, tr("Sync"), std::move(merge->updatedBefore), std::move(updated),
                               appended),
         true);
}

void ListHistory::restart(bool modified)
{
    m_stack.clear();
    // A list still to be saved has no saved state left to return to.
    if (modified) m_stack.resetClean();
    leaveList();
}

bool ListHistory::findsListAsLeft() const
{
    return m_document.services().changeCount() == m_leftAt;
}

void ListHistory::leaveList()
{
    m_leftAt = m_document.services().changeCount();
}

void ListHistory::catchUp()
{
    if (findsListAsLeft()) return;
    restart(true);
    emit moved();
}

size_t ListHistory::bytes() const
{
    size_t total = 0;
    for (int i = 0; i < m_stack.count(); ++i)
        total += static_cast<const ListStep*>(m_stack.command(i))->bytes();
    return total;
}

// With the clean index at 2 and the stack at 4, steps 2 and 3 must both keep the flag. A clean
// index of -1, or one ahead of the stack after undoing past the save, counts as modified.
bool ListHistory::atCleanState() const
{
    const int clean = m_stack.cleanIndex();
    if (clean < 0 || clean > m_stack.index()) return false;
    for (int i = clean; i < m_stack.index(); ++i)
        if (!static_cast<const ListStep*>(m_stack.command(i))->keepsModified()) return false;
    return true;
}
