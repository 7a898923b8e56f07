#include "GridSelection.h"

#include "ServiceFilter.h"
#include "ServiceList.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

GridSelection::GridSelection(QTableView& grid, ServiceFilter& filter, ServiceList& services)
    : QObject(&grid), m_grid(grid), m_filter(filter), m_services(services)
{
    // While rows go, the grid moves its focus off them; the list picks the row to select itself.
    // Connected before the grid's model is set, so the flag is up before the grid's handlers run.
    connect(&m_filter, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_rowsGoing = true; });
    connect(&m_filter, &QAbstractItemModel::rowsRemoved, this, [this] { m_rowsGoing = false; });
    m_grid.setModel(&m_filter);

    connect(&m_services, &ServiceList::selectedRowChanged, this, &GridSelection::syncToGrid);
    connect(&m_filter, &QAbstractItemModel::modelReset, this,
            [this] { syncToGrid(m_services.SelectedRow()); });
    // The selected row may come with the rows a search finds after the reset.
    connect(&m_filter, &ServiceFilter::rowsFound, this, [this] {
        if (!m_grid.selectionModel()->hasSelection()) syncToGrid(m_services.SelectedRow());
    });
    connect(&m_services, &ServiceList::scrollRequested, this, [this](int row) {
        const int shown = m_filter.gridRow(row);
        if (shown >= 0) m_grid.scrollTo(m_filter.index(shown, ServiceList::ColName));
    });
    connect(m_grid.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_rowsGoing || !current.isValid() ||
                    m_filter.listRow(current.row()) == m_services.SelectedRow())
                    return;
                // The grid is about to set its selection (Ctrl toggles, Shift extends): the
                // list follows without selecting the row alone.
                m_gridMovedCurrent = true;
                m_services.setSelectedRow(m_filter.listRow(current.row()));
                m_gridMovedCurrent = false;
            });
}

void GridSelection::syncToGrid(int row)
{
    if (m_gridMovedCurrent) return;
    QItemSelectionModel* sel = m_grid.selectionModel();
    const int shown = row < 0 ? -1 : m_filter.gridRow(row);
    if (shown < 0) {
        sel->clear();
        return;
    }
    const QModelIndex idx = m_filter.index(shown, ServiceList::ColName);
    // A row already among several selected becomes the current one without dropping the others.
    if (!sel->isRowSelected(shown))
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (sel->currentIndex().row() != shown)
        sel->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
}

std::vector<int> GridSelection::selectedRows() const
{
    std::vector<int> rows;
    const QItemSelection selection = m_grid.selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(m_filter.listRow(r));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int GridSelection::actedRow() const
{
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return -1;
    const int current = m_services.SelectedRow();
    return std::binary_search(rows.begin(), rows.end(), current) ? current : rows.back();
}

void GridSelection::selectRows(const std::vector<int>& rows)
{
    // Neighbouring rows make one range: a million selected rows are a few ranges, not a million.
    QItemSelection selection;
    int first = -1, last = -2;
    const auto flush = [&] {
        if (first >= 0)
            selection.select(m_filter.index(first, 0), m_filter.index(last, ServiceList::ColumnCount - 1));
    };
    int lastListRow = -1;
    for (int row : rows) {
        const int shown = m_filter.gridRow(row);
        if (shown < 0) continue;
        lastListRow = row;
        if (shown != last + 1) {
            flush();
            first = shown;
        }
        last = shown;
    }
    flush();
    QItemSelectionModel* sel = m_grid.selectionModel();
    // Cleared first: replacing a selection in one go compares each old range with each new
    // one, which after an undo that selected 250,000 scattered rows held the window 0.3 s.
    sel->clearSelection();
    sel->select(selection, QItemSelectionModel::Select);
    if (lastListRow < 0) {
        sel->clear();
        return;
    }
    sel->setCurrentIndex(m_filter.index(m_filter.gridRow(lastListRow), ServiceList::ColName),
                         QItemSelectionModel::NoUpdate);
    m_services.setSelectedRow(lastListRow);
    m_services.ScrollToRow(rows.front());
}
