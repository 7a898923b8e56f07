#pragma once

#include "Service.h"
#include "ServiceArena.h"
#include "ServiceRecord.h"
#include "StoredServices.h"

#include <QAbstractTableModel>
#include <iterator>
#include <optional>
#include <vector>

// What a merging read changed: the services it updated, as they were before, and the first
// row it appended. The history makes its step from it, with no copy of the whole list.
struct MergeRecord
{
    StoredServices updatedBefore;
    int firstAppended = 0;
};

class ServiceList;

// The key to a list's changes. Only the changes an undo history records (RecordedChange),
// the readers' import frame and the read that runs it (ListRead), and ListEdit (for lists that
// no history records, in a library the window does not link) can make one: every change of the
// window's list is a step that can be taken back, or a read of its document.
class ListKey
{
    ListKey() = default;
    friend class ImportFrame;
    friend class ListEdit;
    friend class ListRead;
    friend class RecordedChange;
};

// The services of a list as values, row by row, each made when it is reached: for loops,
// comparisons and copies. A copy of the whole list is a std::vector<Service>.
class ServiceRange
{
public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Service;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Service;

        iterator() = default;
        iterator(const ServiceList* list, int row) : m_list(list), m_row(row) {}
        Service operator*() const;
        iterator& operator++()
        {
            ++m_row;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_row;
            return before;
        }
        bool operator==(const iterator& other) const { return m_row == other.m_row; }

    private:
        const ServiceList* m_list = nullptr;
        int m_row = 0;
    };
    using const_iterator = iterator;
    using value_type = Service;

    explicit ServiceRange(const ServiceList& list) : m_list(list) {}
    iterator begin() const { return {&m_list, 0}; }
    iterator end() const;
    std::size_t size() const;
    operator std::vector<Service>() const { return {begin(), end()}; }
    friend bool operator==(const ServiceRange& range, const std::vector<Service>& services);
    friend bool operator==(const ServiceRange& a, const ServiceRange& b);

private:
    const ServiceList& m_list;
};

// The list of services shown by the grid, with the grid's operations. The model is the
// only store of the list; it also keeps the selected row so commands work without a view.
// Each row is a ServiceRecord: a million services take little more than their UTF-8 text,
// and the grid's cells are decoded only when they are shown.
class ServiceList : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The group column (a playlist's group-title or #EXTGRP) comes last; the grid hides it
    // unless the user shows it.
    enum Column {
        ColNo = 0,
        ColName = 1,
        ColIptv = 2,
        ColPicon = 3,
        ColAdult = 4,
        ColGroup = 5,
        ColumnCount = 6
    };

    explicit ServiceList(QObject* parent = nullptr);
    ~ServiceList() override;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int RowCount() const { return int(m_rows.size()); }
    // Counts the changes of the services: what was worked out from the list (a query's
    // answer, the rows a step names) still holds while the count stays the same.
    quint64 changeCount() const { return m_changeCount; }
    // About the memory the services take: their blocks and their rows (the vector's room
    // beyond them is not written, so it takes no pages).
    qint64 heldBytes() const { return qint64(m_arena.usedBytes() + m_rows.size() * sizeof(ServiceRecord)); }
    Service at(int row) const { return texts(row).toService(); }
    ServiceRange services() const { return ServiceRange(*this); }
    // The stored fields of a row, UTF-8; the views live until the list changes.
    ServiceTexts texts(int row) const { return ServiceTexts::of(m_rows[size_t(row)]); }

    QString cellText(int col, int row) const;
    // The row's playlist group; empty when it has none.
    QString group(int row) const;
    bool cellBool(int row) const { return texts(row).adult; }
    // Replaces the URL, picon and adult cells at once (the merge rule's update), from the
    // stored UTF-8 a reader hands over; the extras too when given (compact, for the row's name),
    // and with them the group.
    void updateService(ListKey, int row, QByteArrayView url, QByteArrayView picon, bool adult,
                       std::optional<QByteArrayView> extras = std::nullopt);

    void ClearRows(ListKey);
    // The services of other (a list read apart) take the place of these, the selection and a
    // merge's record with them; other is left empty.
    void takeOver(ListKey, ServiceList& other);

    // Several rows at once. Row lists are ascending and hold no row twice. A change that
    // spans more than one block of rows resets the views: one signal instead of thousands.
    // Each checks the rows it is given first: rows that break these rules (a step recorded
    // against another list) change nothing and give false, or an empty result.
    // Replaces whole services, telling the views once.
    bool setServices(ListKey, const StoredServices& services);
    // Removes the rows in one pass; returns them, ascending, for putServices.
    StoredServices takeServices(ListKey, const std::vector<int>& rows);
    // Puts services back at the rows they name (ascending, as takeServices gave them).
    bool putServices(ListKey, const StoredServices& services);
    // A copy of the rows' services, as a change keeps them to put them back.
    StoredServices storedAt(const std::vector<int>& rows) const;
    // Moves the block of count rows at first so that it starts at to. False, with nothing
    // changed, when the block or its target lies outside the list.
    bool moveBlock(ListKey, int first, int count, int to);
    // Row i of the result is row order[i] of the list; order is a permutation of all rows.
    bool reorder(ListKey, const std::vector<int>& order);
    // Kept by the import frame of a merging read, taken by whoever records the change. Only
    // a list whose changes are recorded (the window's, with its undo history) asks for them:
    // elsewhere a merge would copy every service it updates for nobody.
    void recordMerges() { m_recordsMerges = true; }
    bool recordsMerges() const { return m_recordsMerges; }
    void keepMergeRecord(MergeRecord record) { m_mergeRecord = std::move(record); }
    std::optional<MergeRecord> takeMergeRecord() { return std::exchange(m_mergeRecord, std::nullopt); }

    int SelectedRow() const { return m_selected; }
    void setSelectedRow(int row);

    // Appending many rows during an import: views see one reset instead of a signal per row.
    void beginBulk(ListKey);
    void endBulk(ListKey);
    void appendService(ListKey, const Service& service);
    // The same from UTF-8 (valid UTF-8 only), with no QString on the way.
    void appendService(ListKey, const ServiceTexts& service);
    // Services a reader stored apart (a part of a file read on another thread): the list
    // takes their blocks over, then appends the records it keeps and drops the others.
    void adoptBlocks(ListKey, ServiceArena& blocks);
    void appendStored(ListKey, const std::vector<ServiceRecord>& records);
    void dropStored(ListKey, ServiceRecord record)
    {
        willChange();
        m_arena.release(record);
    }

signals:
    // Before any change of the services, and before the list goes: whoever reads them on
    // another thread stops first. A bulk change says it once, at its start.
    void aboutToChange();
    void selectedRowChanged(int row);
    // Another list took the place of this one: a read cleared or filled it whole.
    void replaced();
    void scrollRequested(int row);
    // Inside the reset of a reorder, before it ends: row i is now what row order[i] was.
    void reordered(const std::vector<int>& order);

public:
    void ScrollToRow(int index);

private:
    void changed() { ++m_changeCount; }
    void willChange();
    void emitRowChanged(int row, int firstCol, int lastCol);
    void beginChange(const std::vector<int>& rows, bool removing);
    void endChange(const std::vector<int>& rows, bool removing);
    // Stores the row's new fields, over its block when they fit.
    void replaceRow(int row, const ServiceTexts& texts);
    void appendRecord(ServiceRecord record);
    // Gives the space of replaced and removed blocks back once it outweighs the live ones.
    void reclaimGarbage();

    ServiceArena m_arena;
    std::vector<ServiceRecord> m_rows;
    ServiceEncoder m_encoder;
    int m_selected = -1;
    bool m_bulk = false;
    quint64 m_changeCount = 0;
    std::optional<MergeRecord> m_mergeRecord;
    bool m_recordsMerges = false;
};
