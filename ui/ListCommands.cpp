#include "ListCommands.h"

#include "BackgroundQuery.h"
#include "FilterBar.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "RowMoves.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "Unit_Main.h"
#include "WindowMode.h"

#include <QAction>
#include <QEvent>
#include <QTableView>
#include <QToolBar>
#include <memory>
#include <numeric>

ListCommands::ListCommands(TForm_Main& window) : QObject(&window), m_window(window)
{
    QTableView* grid = window.grid();
    auto* separator = new QAction(grid);
    separator->setSeparator(true);
    grid->addAction(separator);
    m_undo = addAction("actUndo", QStringLiteral("Undo"), {Qt::CTRL | Qt::Key_Z}, &ListCommands::undo);
    m_redo = addAction("actRedo", QStringLiteral("Redo"),
                       {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, &ListCommands::redo);
    addAction("actSortAscending", QStringLiteral("Sort by name A-Z"), {Qt::CTRL | Qt::ALT | Qt::Key_A},
              &ListCommands::sortAscending);
    addAction("actSortDescending", QStringLiteral("Sort by name Z-A"), {Qt::CTRL | Qt::ALT | Qt::Key_Z},
              &ListCommands::sortDescending);
    addAction("actFindDuplicates", QStringLiteral("Find duplicates"), {Qt::CTRL | Qt::Key_D},
              &ListCommands::findDuplicates);
    addAction("actDeleteDuplicates", QStringLiteral("Delete duplicates"), {Qt::CTRL | Qt::SHIFT | Qt::Key_D},
              &ListCommands::deleteDuplicates);
    addAction("actFilter", QStringLiteral("Filter"), {Qt::CTRL | Qt::Key_L}, &ListCommands::openFilter);

    QUndoStack& stack = window.history().stack();
    connect(&stack, &QUndoStack::indexChanged, this, &ListCommands::updateHistoryActions);
    connect(&stack, &QUndoStack::cleanChanged, this, &ListCommands::updateHistoryActions);
    updateHistoryActions();
    connect(&window.filter(), &ServiceFilter::moveRequested, this, &ListCommands::moveDropped);
    grid->viewport()->installEventFilter(this);
}

bool ListCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) m_dropped = false;
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_dropped, false)) return true;
    return QObject::eventFilter(watched, event);
}

QAction* ListCommands::addAction(const char* name, const QString& text, QList<QKeySequence> keys,
                                 void (ListCommands::*run)())
{
    auto* action = new QAction(text, m_window.grid());
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    m_window.grid()->addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
}

QAction* ListCommands::action(const QString& name) const
{
    return m_window.grid()->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

bool ListCommands::browsing() const
{
    return m_window.mode().browsing();
}

void ListCommands::updateHistoryActions()
{
    const QUndoStack& stack = m_window.history().stack();
    m_undo->setEnabled(stack.canUndo());
    m_undo->setText(stack.canUndo() ? QStringLiteral("Undo %1").arg(stack.undoText())
                                    : QStringLiteral("Undo"));
    m_redo->setEnabled(stack.canRedo());
    m_redo->setText(stack.canRedo() ? QStringLiteral("Redo %1").arg(stack.redoText())
                                    : QStringLiteral("Redo"));
}

void ListCommands::undo()
{
    if (browsing()) m_window.history().undo();
}

void ListCommands::redo()
{
    if (browsing()) m_window.history().redo();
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
    const ServiceList& list = m_window.services();
    if (!browsing() || list.RowCount() < 2) return;
    // Under the filter the shown rows are sorted among the places they hold.
    const std::vector<int>* shown = m_window.filter().shownRows();
    auto within = shown ? std::make_shared<std::vector<int>>(*shown) : nullptr;
    auto sorted = std::make_shared<std::vector<int>>();
    BackgroundQuery::run(
        &m_window, QStringLiteral("Sorting by name"),
        [&list, descending, within, sorted](const std::atomic<bool>& cancelled) {
            *sorted = nameSortOrder(list, descending, within.get(), &cancelled);
        },
        [this, descending, within, sorted] {
            if (sorted->size() < 2) return;
            std::vector<int> order = std::move(*sorted);
            if (within) {
                std::vector<int> all(size_t(m_window.services().RowCount()));
                std::iota(all.begin(), all.end(), 0);
                for (size_t i = 0; i < order.size(); ++i)
                    all[size_t((*within)[i])] = order[i];
                order = std::move(all);
            }
            // The selected services stay selected where the sort puts them.
            std::vector<int> place(order.size());
            for (size_t i = 0; i < order.size(); ++i)
                place[size_t(order[i])] = int(i);
            std::vector<int> selected;
            for (int row : m_window.selectedRows())
                selected.push_back(place[size_t(row)]);
            std::sort(selected.begin(), selected.end());
            ListHistory& history = m_window.history();
            history.push(new OrderStep(history,
                                       descending ? QStringLiteral("Sort Z-A") : QStringLiteral("Sort A-Z"),
                                       std::move(order), std::move(selected), OrderStep::Kind::Sort));
        });
}

void ListCommands::withDuplicates(std::function<void(std::vector<int> rows)> take)
{
    if (!browsing()) return;
    const std::vector<int>* shown = m_window.filter().shownRows();
    auto within = shown ? std::make_shared<std::vector<int>>(*shown) : nullptr;
    auto rows = std::make_shared<std::vector<int>>();
    const ServiceList& list = m_window.services();
    BackgroundQuery::run(
        &m_window, QStringLiteral("Looking for duplicates"),
        [&list, within, rows](const std::atomic<bool>& cancelled) {
            *rows = duplicateRows(list, DuplicateKey::Both, within.get(), &cancelled);
        },
        [this, rows, take] {
            if (rows->empty())
                m_window.prompts().information(QStringLiteral("No duplicate services found"));
            else
                take(std::move(*rows));
        });
}

void ListCommands::findDuplicates()
{
    withDuplicates([this](std::vector<int> rows) {
        m_window.selectRows(rows);
        m_window.prompts().information(QStringLiteral("Duplicate services found : %1").arg(rows.size()));
    });
}

void ListCommands::deleteDuplicates()
{
    withDuplicates([this](std::vector<int> rows) {
        if (!m_window.prompts().confirm(
                QStringLiteral("Delete the %1 duplicate services ?").arg(rows.size())))
            return;
        ListHistory& history = m_window.history();
        history.push(RowsStep::removal(history, QStringLiteral("Delete duplicates"), std::move(rows)));
    });
}

void ListCommands::openFilter()
{
    if (browsing()) m_window.filterBar()->open();
}

void ListCommands::moveDropped(int before)
{
    m_dropped = true;
    if (!browsing()) return;
    if (ListStep* move =
            dropStep(m_window.history(), QStringLiteral("Move"), m_window.selectedRows(), before))
        m_window.history().push(move);
}
