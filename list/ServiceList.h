#pragma once

#include "Service.h"

#include <QAbstractTableModel>
#include <vector>

// A service taken out of the list, with the row it held.
struct PlacedService
{
    int row;
    Service service;
};

// The list of services shown by the grid, with the grid's operations. The model is the
// only store of the list; it also keeps the selected row so commands work without a view.
class ServiceList : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColNo = 0, ColName = 1, ColIptv = 2, ColPicon = 3, ColAdult = 4, ColumnCount = 5 };

    explicit ServiceList(QObject* parent = nullptr);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int RowCount() const { return int(m_rows.size()); }
    const Service& at(int row) const { return m_rows[size_t(row)]; }
    const std::vector<Service>& services() const { return m_rows; }

    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);
    bool cellBool(int row) const { return at(row).adult; }
    void setCellBool(int row, bool value);
    // Replaces the URL, picon and adult cells at once (the merge rule's update).
    void updateService(int row, const QString& url, const QString& picon, bool adult);

    void AddRow(int count = 1);
    void InsertRow(int pos, int count = 1);
    void DeleteRow(int index);
    // False, with nothing changed, when either index lies outside the list.
    bool MoveRow(int fromPos, int toPos);
    void ClearRows();

    // Several rows at once. Row lists are ascending and hold no row twice. A change that
    // spans more than one block of rows resets the views: one signal instead of thousands.
    // Replaces whole services, telling the views once.
    void setServices(const std::vector<PlacedService>& services);
    // Removes the rows in one pass; returns them, ascending, for putServices.
    std::vector<PlacedService> takeServices(const std::vector<int>& rows);
    // Puts services back at the rows they name (ascending, as takeServices gave them).
    void putServices(std::vector<PlacedService> services);
    // Moves the block of count rows at first so that it starts at to. False, with nothing
    // changed, when the block or its target lies outside the list.
    bool moveBlock(int first, int count, int to);
    // Row i of the result is row order[i] of the list; order is a permutation of all rows.
    void reorder(const std::vector<int>& order);
    int LastAddedRow() const { return m_lastAddedRow; }

    int SelectedRow() const { return m_selected; }
    void setSelectedRow(int row);
    // First row whose Name begins with text, ignoring case; selects it.
    bool SearchNext(const QString& text);

    // Appending many rows during an import: views see one reset instead of a signal per row.
    void beginBulk();
    void endBulk();
    void appendService(Service&& service);

signals:
    void selectedRowChanged(int row);
    // Another list took the place of this one: a read cleared or filled it whole.
    void replaced();
    void scrollRequested(int row);

public:
    void ScrollToRow(int index);

private:
    void emitRowChanged(int row, int firstCol, int lastCol);
    void beginChange(const std::vector<int>& rows, bool removing);
    void endChange(const std::vector<int>& rows, bool removing);

    std::vector<Service> m_rows;
    int m_selected = -1;
    int m_lastAddedRow = -1;
    bool m_bulk = false;
};
