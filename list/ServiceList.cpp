/*
 * Keeps the rows as records that point at text blocks in m_arena, shows them to views as a table
 * model, and carries out the changes asked for with a ListKey. Changes that are given a list of
 * rows check it before they touch anything. A change of the rows raises the change count before
 * its closing model signal, so a slot that looks at the list then finds the new count. Between
 * beginBulk() and endBulk() one reset covers the appends, which send no row signals of their own.
 */
#include "ServiceList.h"

#include "AsciiText.h"
#include "PlaylistExtras.h"
#include "StoredUtf8.h"

#include <algorithm>

Service ServiceRange::iterator::operator*() const
{
    return m_list->at(m_row);
}

ServiceRange::iterator ServiceRange::end() const
{
    return {&m_list, m_list.RowCount()};
}

std::size_t ServiceRange::size() const
{
    return std::size_t(m_list.RowCount());
}

bool operator==(const ServiceRange& range, const std::vector<Service>& services)
{
    // The sizes are compared first because std::equal is given no end for the second range and
    // would read past it.
    return range.size() == services.size() && std::equal(services.begin(), services.end(), range.begin());
}

bool operator==(const ServiceRange& a, const ServiceRange& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

ServiceList::ServiceList(QObject* parent) : QAbstractTableModel(parent) {}

ServiceList::~ServiceList()
{
    emit aboutToChange();
}

void ServiceList::willChange()
{
    // Within a bulk change it was said once, at its start.
    if (!m_bulk) emit aboutToChange();
}

int ServiceList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int ServiceList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ServiceList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RowCount()) return {};
    if (role == Qt::DisplayRole) {
        if (index.column() == ColNo) return index.row() + 1;
        return index.column() == ColAdult ? QVariant() : QVariant(cellText(index.column(), index.row()));
    }
    if (role == Qt::CheckStateRole && index.column() == ColAdult)
        return cellBool(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && (index.column() == ColNo || index.column() == ColAdult))
        return int(Qt::AlignCenter);
    if (role == Qt::ToolTipRole) {
        const QString name = group(index.row());
        return name.isEmpty() ? QVariant() : QVariant(tr("Group: %1").arg(name));
    }
    return {};
}

QVariant ServiceList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by Column, so the order must follow the enum. QT_TR_NOOP only marks the texts; tr()
    // translates them at each call.
    static const char* const captions[ColumnCount] = {QT_TR_NOOP("No."),   QT_TR_NOOP("Name"),
                                                      QT_TR_NOOP("IPTV"),  QT_TR_NOOP("Picon"),
                                                      QT_TR_NOOP("Adult"), QT_TR_NOOP("Group")};
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}

Qt::ItemFlags ServiceList::flags(const QModelIndex& index) const
{
    // Cells are never edited in place: every change comes from a reader or a command.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ServiceList::cellText(int col, int row) const
{
    const ServiceTexts t = texts(row);
    switch (col) {
    case ColName:
        return StoredUtf8::decode(t.name);
    case ColIptv:
        return StoredUtf8::decode(t.url);
    case ColPicon:
        return StoredUtf8::decode(t.picon);
    case ColGroup:
        return group(row);
    default:
        return {};
    }
}

QString ServiceList::group(int row) const
{
    std::string scratch;
    return StoredUtf8::decode(PlaylistExtras::groupOf(texts(row), scratch));
}

void ServiceList::updateService(ListKey, int row, QByteArrayView url, QByteArrayView picon, bool adult,
                                std::optional<QByteArrayView> extras)
{
    const ServiceTexts stored = texts(row);
    const QByteArrayView newExtras = extras.value_or(stored.extras);
    // A Sync of a list into itself updates every row to what it holds: nothing to write.
    if (stored.url == url && stored.picon == picon && stored.adult == adult && stored.extras == newExtras)
        return;
    // New extras may name another group, which every cell's tooltip shows too.
    const bool regrouped = stored.extras != newExtras;
    willChange();
    // stored.name and newExtras may view the very block being replaced, which replaceRow() allows
    // for. Afterwards stored no longer holds the old fields, so regrouped is worked out before.
    replaceRow(row, ServiceTexts{stored.name, url, picon, adult, newExtras});
    changed();
    if (regrouped)
        emitRowChanged(row, 0, ColumnCount - 1);
    else
        emitRowChanged(row, ColIptv, ColAdult);
}

void ServiceList::replaceRow(int row, const ServiceTexts& t)
{
    ServiceRecord& record = m_rows[size_t(row)];
    if (m_arena.overwrite(record, t)) return;
    // The order matters: t may view the old block, so the new one is written first, and the row
    // must point at it before any compaction, because compact() copies only blocks that rows point
    // at.
    const ServiceRecord stored = m_arena.store(t);
    m_arena.release(record);
    record = stored;
    reclaimGarbage();
}

void ServiceList::reclaimGarbage()
{
    // Compaction moves the blocks, so views taken from texts() earlier are dead after it. With 5
    // MiB used and 2 MiB live, the 3 MiB of garbage exceed both the 1 MiB floor and the live
    // bytes, and the arena is compacted.
    if (m_arena.wantsCompaction()) m_arena.compact(m_rows.data(), m_rows.size());
}

void ServiceList::emitRowChanged(int row, int firstCol, int lastCol)
{
    if (!m_bulk) emit dataChanged(index(row, firstCol), index(row, lastCol));
}

void ServiceList::ClearRows(ListKey)
{
    willChange();
    if (!m_bulk) beginResetModel();
    std::vector<ServiceRecord>().swap(m_rows);
    m_arena.clear();
    changed();
    if (!m_bulk) endResetModel();
    m_selected = -1;
    emit selectedRowChanged(-1);
    emit replaced();
}

void ServiceList::takeOver(ListKey, ServiceList& other)
{
    beginResetModel();
    m_rows = std::exchange(other.m_rows, {});
    // The clear comes before the adoption, or it would drop the blocks just taken over. Adopted
    // chunks stay where they are, so the records now in m_rows remain valid.
    m_arena.clear();
    m_arena.adopt(other.m_arena);
    m_mergeRecord = std::exchange(other.m_mergeRecord, std::nullopt);
    changed();
    endResetModel();
    m_selected = std::exchange(other.m_selected, -1);
    emit selectedRowChanged(m_selected);
    emit replaced();
}

bool ServiceList::setServices(ListKey, const StoredServices& services)
{
    for (int row : services.rows())
        if (row < 0 || row >= RowCount()) return false;
    if (services.empty()) return true;
    willChange();
    // One signal spans the lowest to the highest row: for rows 3 and 9 the views refresh 3 to 9,
    // the untouched ones between included.
    int first = RowCount(), last = -1;
    for (size_t i = 0; i < services.size(); ++i) {
        const int row = services.rows()[i];
        replaceRow(row, services.texts(i));
        first = std::min(first, row);
        last = std::max(last, row);
    }
    changed();
    // Whole services: every field, the extras and so the group and the tooltips included.
    if (!m_bulk) emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    return true;
}

namespace {

// True when the ascending rows form one block.
bool isBlock(const std::vector<int>& rows)
{
    // Counts on ascending rows without repeats: 4, 5, 6 gives 6 - 4 + 1 = 3, a block; 4, 6 gives 3
    // against 2 rows, so none.
    return !rows.empty() && rows.back() - rows.front() + 1 == int(rows.size());
}

// Rows strictly ascending, from 0, each below end.
bool ascendingBelow(const std::vector<int>& rows, int end)
{
    int previous = -1;
    for (int row : rows) {
        if (row <= previous || row >= end) return false;
        previous = row;
    }
    return true;
}

} // namespace

void ServiceList::beginChange(const std::vector<int>& rows, bool removing)
{
    // For an insertion the rows are numbers in the longer list; the first of a block is also where
    // it goes into the old one. endChange() must get the same rows, or the begin and end signals
    // would not pair up.
    if (isBlock(rows)) {
        if (removing)
            beginRemoveRows({}, rows.front(), rows.back());
        else
            beginInsertRows({}, rows.front(), rows.back());
    } else {
        beginResetModel();
    }
}

void ServiceList::endChange(const std::vector<int>& rows, bool removing)
{
    if (!isBlock(rows)) {
        endResetModel();
        return;
    }
    if (removing)
        endRemoveRows();
    else
        endInsertRows();
    // Numbers are worked out from the row, so those from the first changed row on are shown anew.
    // After a removal at the end there are none.
    if (rows.front() < RowCount())
        emit dataChanged(index(rows.front(), ColNo), index(RowCount() - 1, ColNo)); // renumber
}

StoredServices ServiceList::storedAt(const std::vector<int>& rows) const
{
    StoredServices stored;
    for (int row : rows)
        if (row >= 0 && row < RowCount()) stored.add(row, texts(row));
    return stored;
}

StoredServices ServiceList::takeServices(ListKey, const std::vector<int>& rows)
{
    StoredServices taken;
    if (rows.empty() || !ascendingBelow(rows, RowCount())) return taken;
    willChange();
    beginChange(rows, true);
    // One pass: each kept row moves once, down over the gaps left by the taken ones.
    size_t next = 0, write = size_t(rows.front());
    // Taking rows 1 and 3 of five moves row 2 to 1 and row 4 to 2, and the resize then keeps
    // three.
    for (size_t read = write; read < m_rows.size(); ++read) {
        if (next < rows.size() && size_t(rows[next]) == read) {
            taken.add(int(read), texts(int(read)));
            m_arena.release(m_rows[read]);
            ++next;
        } else {
            m_rows[write++] = m_rows[read];
        }
    }
    m_rows.resize(write);
    // Waits for the resize, so that a compaction copies the blocks of kept rows only.
    reclaimGarbage();
    changed();
    // The selection keeps its row number, not its service, and falls back to the last row; in an
    // emptied list that gives -1.
    if (m_selected >= RowCount()) m_selected = RowCount() - 1;
    endChange(rows, true);
    emit selectedRowChanged(m_selected);
    return taken;
}

bool ServiceList::putServices(ListKey, const StoredServices& services)
{
    const std::vector<int>& rows = services.rows();
    // Each service lands at its row of the longer list.
    if (!ascendingBelow(rows, RowCount() + int(services.size()))) return false;
    if (services.empty()) return true;
    willChange();
    beginChange(rows, false);
    // One pass from the end: each old row moves once, up to its place among the new ones.
    const size_t oldSize = m_rows.size();
    m_rows.resize(oldSize + services.size(), ServiceArena::empty());
    size_t read = oldSize, write = m_rows.size();
    // Going backwards, no old row is overwritten before it has moved. Putting X and Y at rows 1
    // and 3 of A, B, C moves C to 4, stores Y at 3, moves B to 2 and stores X at 1; A stays.
    for (size_t i = services.size(); i-- > 0;) {
        const size_t target = size_t(rows[i]);
        while (write > target + 1)
            m_rows[--write] = m_rows[--read];
        m_rows[--write] = m_arena.store(services.texts(i));
    }
    changed();
    endChange(rows, false);
    return true;
}

bool ServiceList::moveBlock(ListKey, int first, int count, int to)
{
    if (count <= 0 || first < 0 || first + count > RowCount() || to < 0 || to + count > RowCount())
        return false;
    if (first == to) return true;
    // Qt's destination is the index before which the block lands, counted before removal.
    const int dest = to > first ? to + count : to;
    willChange();
    beginMoveRows({}, first, first + count - 1, {}, dest);
    const auto begin = m_rows.begin();
    // Only records move, the text blocks stay. Moving 3 rows from 2 to 5 gives a dest of 8 and
    // rotates rows 2 to 7, so the old rows 5 to 7 end up at 2 to 4.
    if (to < first)
        std::rotate(begin + to, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + to + count);
    changed();
    endMoveRows();
    emit dataChanged(index(std::min(first, to), ColNo), index(std::max(first, to) + count - 1, ColNo));
    return true;
}

bool ServiceList::reorder(ListKey, const std::vector<int>& order)
{
    if (order.size() != m_rows.size()) return false;
    // With as many entries as rows, all in range and none repeated, order names each row once, so
    // no record is lost or doubled.
    std::vector<bool> seen(order.size(), false);
    for (int from : order) {
        if (from < 0 || size_t(from) >= order.size() || seen[size_t(from)]) return false;
        seen[size_t(from)] = true;
    }
    willChange();
    beginResetModel();
    std::vector<ServiceRecord> rows(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        rows[i] = m_rows[size_t(order[i])];
    m_rows.swap(rows);
    changed();
    emit reordered(order);
    endResetModel();
    return true;
}

void ServiceList::setSelectedRow(int row)
{
    // -1 clears the selection, but on an empty list even that is ignored and no signal goes out.
    if (row < -1 || row >= RowCount() || m_rows.empty()) return;
    m_selected = row;
    emit selectedRowChanged(row);
}

void ServiceList::ScrollToRow(int idx)
{
    if (idx >= 0 && idx < RowCount()) emit scrollRequested(idx);
}

void ServiceList::beginBulk(ListKey)
{
    if (m_bulk) return;
    // Must come before m_bulk is set, which silences willChange(). Bulk changes do not nest: a
    // second begin does nothing, and the first endBulk() ends them.
    willChange();
    beginResetModel();
    m_bulk = true;
}

void ServiceList::endBulk(ListKey)
{
    if (!m_bulk) return;
    m_bulk = false;
    endResetModel();
    emit replaced();
}

void ServiceList::appendService(ListKey key, const Service& service)
{
    appendService(key, m_encoder.encode(service));
}

void ServiceList::appendService(ListKey, const ServiceTexts& service)
{
    willChange();
    appendRecord(m_arena.store(service));
}

void ServiceList::adoptBlocks(ListKey, ServiceArena& blocks)
{
    willChange();
    // No row points at these blocks yet, so the change count stays. They count as live until
    // dropStored() releases them, but a compaction copies only the blocks of m_rows: append the
    // records to keep before any change that can compact.
    m_arena.adopt(blocks);
}

void ServiceList::appendStored(ListKey, const std::vector<ServiceRecord>& records)
{
    // An empty range would hand beginInsertRows() a last row before its first.
    if (records.empty()) return;
    willChange();
    changed();
    if (!m_bulk) beginInsertRows({}, RowCount(), RowCount() + int(records.size()) - 1);
    m_rows.insert(m_rows.end(), records.begin(), records.end());
    if (!m_bulk) endInsertRows();
}

void ServiceList::appendRecord(ServiceRecord record)
{
    changed();
    if (m_bulk) {
        m_rows.push_back(record);
        return;
    }
    beginInsertRows({}, RowCount(), RowCount());
    m_rows.push_back(record);
    endInsertRows();
}
