#pragma once

#include <QObject>
#include <vector>

class QTableView;
class ServiceFilter;
class ServiceList;

// The rows selected in the grid, in list rows: what the commands act on and what a step
// selects once made. The list's selected row and the grid's current row follow each other.
class GridSelection : public QObject
{
    Q_OBJECT
public:
    GridSelection(QTableView& grid, ServiceFilter& filter, ServiceList& services);

    // The list rows selected in the grid, ascending; rows the filter hides are never selected.
    std::vector<int> selectedRows() const;
    // The one row a single-row command acts on: the selected row, or of several selected the
    // one with the focus (else the last); -1 when none is selected.
    int actedRow() const;
    // Selects the list rows shown among rows and scrolls to the first; the last becomes the
    // selected row of the list.
    void selectRows(const std::vector<int>& rows);

private:
    void syncToGrid(int row);

    QTableView& m_grid;
    ServiceFilter& m_filter;
    ServiceList& m_services;
    bool m_rowsGoing = false;
    bool m_gridMovedCurrent = false; // the grid itself moved its current row
};
