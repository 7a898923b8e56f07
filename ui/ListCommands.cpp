/*
 * Carries out the grid's list commands. Each runs only while browsing, takes its rows from the
 * filter or the selection, and puts any change to the list on the session's history as a step, so
 * that it can be undone. Longer work goes to BackgroundQuery, mostly as a pair of functions: one
 * computes into a shared result, the other uses it afterwards. Dropped rows arrive through the
 * filter's moveRequested signal, and an event filter then swallows the mouse release that ends the
 * drag.
 */
#include "ListCommands.h"

#include "BackgroundQuery.h"
#include "FilterBar.h"
#include "GridSelection.h"
#include "LatinNames.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "RowMoves.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "Session.h"
#include "WindowMode.h"

#include <QAction>
#include <QEvent>
#include <QTableView>
#include <memory>
#include <numeric>

ListCommands::ListCommands(Session& session, QTableView& grid, FilterBar& filterBar)
    : QObject(&session.window), m_session(session), m_filterBar(filterBar)
{
    connect(&session.filter, &ServiceFilter::moveRequested, this, &ListCommands::moveDropped);
    // A table view gets its mouse events through its viewport, so a filter on the grid itself
    // would not see the release.
    grid.viewport()->installEventFilter(this);
}

// Both pointers are set before the signals are connected, since updateHistoryActions uses them
// unchecked. The call at the end sets the actions right at once, without waiting for the stack's
// first signal.
void ListCommands::showHistoryOn(QAction& undo, QAction& redo)
{
    m_undo = &undo;
    m_redo = &redo;
    QUndoStack& stack = m_session.history.stack();
    connect(&stack, &QUndoStack::indexChanged, this, &ListCommands::updateHistoryActions);
    connect(&stack, &QUndoStack::cleanChanged, this, &ListCommands::updateHistoryActions);
    updateHistoryActions();
}

bool ListCommands::eventFilter(QObject* watched, QEvent* event)
{
    // A new press drops a flag left by a drag whose release never came here; otherwise the next
    // plain click would lose its release.
    if (event->type() == QEvent::MouseButtonPress) m_dropped = false;
    // The exchange clears the flag as it reads it, so one drop swallows one release at most.
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_dropped, false)) return true;
    return QObject::eventFilter(watched, event);
}

bool ListCommands::browsing() const
{
    return m_session.mode.browsing();
}

// With an undo text of "Sort A-Z" the action reads "Undo Sort A-Z"; with no step to take back it
// shows the plain word and is off.
void ListCommands::updateHistoryActions()
{
    const QUndoStack& stack = m_session.history.stack();
    m_undo->setEnabled(stack.canUndo());
    m_undo->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    m_redo->setEnabled(stack.canRedo());
    m_redo->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
}

void ListCommands::undo()
{
    if (browsing()) m_session.history.undo();
}

void ListCommands::redo()
{
    if (browsing()) m_session.history.redo();
}

void ListCommands::sortAscending()
{
    sort(false);
}

void ListCommands::sortDescending()
{
    sort(true);
}

void ListCommands::sort(bool descending)
{
    const ServiceList& list = m_session.services();
    if (!browsing() || list.RowCount() < 2) return;
    // Under the filter the shown rows are sorted among the places they hold.
    const std::vector<int>* shown = m_session.filter.shownRows();
    // The worker gets its own copy of the shown rows, so it does not read the filter's vector from
    // another thread. Null stands for the whole list.
    auto within = shown ? std::make_shared<std::vector<int>>(*shown) : nullptr;
    auto sorted = std::make_shared<std::vector<int>>();
    BackgroundQuery::run(
        &m_session.window, list, tr("Sorting by name"),
        [&list, descending, within, sorted](const std::atomic<bool>& cancelled) {
            *sorted = nameSortOrder(list, descending, within.get(), &cancelled);
        },
        [this, descending, within, sorted] {
            if (sorted->size() < 2) return;
            std::vector<int> order = std::move(*sorted);
            // The sorted order names only the shown rows, but the step needs one for the whole
            // list. Every row starts in its own place, then the sorted rows are written into the
            // shown places: of 5 rows with 1, 3 and 4 shown and sorted as 4, 1, 3, the order
            // becomes 0, 4, 2, 1, 3. The hidden rows 0 and 2 stay where they were.
            if (within) {
                std::vector<int> all(size_t(m_session.services().RowCount()));
                std::iota(all.begin(), all.end(), 0);
                for (size_t i = 0; i < order.size(); ++i)
                    all[size_t((*within)[i])] = order[i];
                order = std::move(all);
            }
            // The selected services stay selected where the sort puts them.
            std::vector<int> selected = OrderStep::placesAfter(order, m_session.selection.selectedRows());
            ListHistory& history = m_session.history;
            // Here order is moved into the step, so the selected places had to be worked out from
            // it before.
            history.push(new OrderStep(history, descending ? tr("Sort Z-A") : tr("Sort A-Z"),
                                       std::move(order), std::move(selected), OrderStep::Kind::Sort));
        });
}

// The search goes through withFoundRows, so under a filter the query is handed the shown rows as
// its bounds, and take is not called when nothing is found.
void ListCommands::withDuplicates(std::function<void(std::vector<int> rows)> take)
{
    withFoundRows(
        tr("Looking for duplicates"),
        [](const ServiceList& list, const std::vector<int>* within, const std::atomic<bool>& cancelled) {
            return duplicateRows(list, DuplicateKey::Both, within, &cancelled);
        },
        tr("No duplicate services found"), std::move(take));
}

void ListCommands::findHeaders()
{
    withFoundRows(
        tr("Looking for header entries"),
        [](const ServiceList& list, const std::vector<int>* within, const std::atomic<bool>& cancelled) {
            return headerRows(list, within, &cancelled);
        },
        tr("No header entries found"),
        [this](std::vector<int> rows) {
            m_session.selection.selectRows(rows);
            m_session.prompts.information(tr("Header entries found : %1").arg(rows.size()));
        });
}

// The two functions share the result through a shared pointer and hold copies of the query, the
// text and take, so these do not depend on this call's locals. The list itself is passed by
// reference, not copied.
void ListCommands::withFoundRows(const QString& progress, RowQuery query, const QString& noneFound,
                                 std::function<void(std::vector<int> rows)> take)
{
    if (!browsing()) return;
    const std::vector<int>* shown = m_session.filter.shownRows();
    auto within = shown ? std::make_shared<std::vector<int>>(*shown) : nullptr;
    auto rows = std::make_shared<std::vector<int>>();
    const ServiceList& list = m_session.services();
    BackgroundQuery::run(
        &m_session.window, list, progress,
        [&list, within, rows, query](const std::atomic<bool>& cancelled) {
            *rows = query(list, within.get(), cancelled);
        },
        [this, rows, noneFound, take] {
            // An empty result ends here with a message, so take can count on at least one row.
            if (rows->empty())
                m_session.prompts.information(noneFound);
            else
                take(std::move(*rows));
        });
}

void ListCommands::findDuplicates()
{
    withDuplicates([this](std::vector<int> rows) {
        m_session.selection.selectRows(rows);
        m_session.prompts.information(tr("Duplicate services found : %1").arg(rows.size()));
    });
}

void ListCommands::deleteDuplicates()
{
    // The question comes after the search because it names the number found. Only a yes pushes the
    // removal, which Undo can take back.
    withDuplicates([this](std::vector<int> rows) {
        if (!m_session.prompts.confirm(tr("Delete the %1 duplicate services ?").arg(rows.size()))) return;
        ListHistory& history = m_session.history;
        history.push(RowsStep::removal(history, tr("Delete duplicates"), std::move(rows)));
    });
}

void ListCommands::latinNames()
{
    if (!browsing()) return;
    // This command works on the selection, whatever the filter shows; the copy keeps the rows
    // fixed while the worker reads them.
    auto rows = std::make_shared<std::vector<int>>(m_session.selection.selectedRows());
    if (rows->empty()) return;
    ListHistory& history = m_session.history;
    // The step too is made on the worker: it reads every row renamed.
    BackgroundQuery::pushMade(&m_session.window, history, tr("Writing names in Latin letters"),
                              [&history, rows](const std::atomic<bool>& cancelled) -> ListStep* {
                                  const ServiceList& list = history.list();
                                  LatinNames latin;
                                  std::vector<QString> names;
                                  names.reserve(rows->size());
                                  for (int row : *rows) {
                                      // A cancel gives up the whole step: the names must match the
                                      // rows one for one, so a list of names cut short could not
                                      // be used.
                                      if (cancelled) return nullptr;
                                      names.push_back(latin.of(list.at(row).name));
                                  }
                                  return ChangeStep::renaming(history, tr("Latin names"), *rows, names);
                              });
}

void ListCommands::openFilter()
{
    if (browsing()) m_filterBar.open();
}

void ListCommands::moveDropped(int before)
{
    // Set before the check for browsing, because the release that ends the drag follows even when
    // no move is made.
    m_dropped = true;
    if (!browsing()) return;
    // dropStep may give no step, and then the history is left alone.
    if (ListStep* move = dropStep(m_session.history, tr("Move"), m_session.selection.selectedRows(), before))
        m_session.history.push(move);
}
