#include "ServiceList.h"

#include <algorithm>

ServiceList::ServiceList(QObject* parent) : QAbstractTableModel(parent) {}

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
        return at(index.row()).adult ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && (index.column() == ColNo || index.column() == ColAdult))
        return int(Qt::AlignCenter);
    return {};
}

QVariant ServiceList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const captions[ColumnCount] = {"No.", "Name", "IPTV", "Picon", "Adult"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QVariant();
}

Qt::ItemFlags ServiceList::flags(const QModelIndex& index) const
{
    // Cells are never edited in place: every change comes from a reader or a command.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ServiceList::cellText(int col, int row) const
{
    const Service& s = at(row);
    switch (col) {
    case ColName:
        return s.name;
    case ColIptv:
        return s.url;
    case ColPicon:
        return s.picon;
    default:
        return {};
    }
}

void ServiceList::setCellText(int col, int row, const QString& text)
{
    Service& s = m_rows[size_t(row)];
    switch (col) {
    case ColName:
        s.name = text;
        break;
    case ColIptv:
        s.url = text;
        break;
    case ColPicon:
        s.picon = text;
        break;
    default:
        return;
    }
    emitRowChanged(row, col, col);
}

void ServiceList::setCellBool(int row, bool value)
{
    m_rows[size_t(row)].adult = value;
    emitRowChanged(row, ColAdult, ColAdult);
}

void ServiceList::updateService(int row, const QString& url, const QString& picon, bool adult)
{
    Service& s = m_rows[size_t(row)];
    s.url = url;
    s.picon = picon;
    s.adult = adult;
    emitRowChanged(row, ColIptv, ColAdult);
}

void ServiceList::emitRowChanged(int row, int firstCol, int lastCol)
{
    if (!m_bulk) emit dataChanged(index(row, firstCol), index(row, lastCol));
}

void ServiceList::AddRow(int count)
{
    InsertRow(RowCount(), count);
    m_lastAddedRow = RowCount() - 1;
}

void ServiceList::InsertRow(int pos, int count)
{
    if (count <= 0 || pos < 0 || pos > RowCount()) return;
    beginInsertRows({}, pos, pos + count - 1);
    m_rows.insert(m_rows.begin() + pos, size_t(count), Service{});
    endInsertRows();
    m_lastAddedRow = pos;
    if (m_selected >= pos)
        setSelectedRow(m_selected + count);
    else
        emit dataChanged(index(pos, ColNo), index(RowCount() - 1, ColNo)); // renumber
}

void ServiceList::DeleteRow(int idx)
{
    if (idx < 0 || idx >= RowCount()) return;
    beginRemoveRows({}, idx, idx);
    m_rows.erase(m_rows.begin() + idx);
    endRemoveRows();
    if (m_rows.empty())
        m_selected = -1;
    else if (m_selected > idx)
        --m_selected;
    else if (m_selected >= RowCount())
        m_selected = RowCount() - 1;
    if (idx < RowCount()) emit dataChanged(index(idx, ColNo), index(RowCount() - 1, ColNo));
    emit selectedRowChanged(m_selected);
}

bool ServiceList::MoveRow(int fromPos, int toPos)
{
    if (fromPos < 0 || fromPos >= RowCount() || toPos < 0 || toPos >= RowCount()) return false;
    if (fromPos == toPos) return true;
    // Qt's destination is the index before which the row lands, counted before removal.
    const int dest = toPos > fromPos ? toPos + 1 : toPos;
    beginMoveRows({}, fromPos, fromPos, {}, dest);
    Service moved = std::move(m_rows[size_t(fromPos)]);
    m_rows.erase(m_rows.begin() + fromPos);
    m_rows.insert(m_rows.begin() + toPos, std::move(moved));
    endMoveRows();
    emit dataChanged(index(std::min(fromPos, toPos), ColNo), index(std::max(fromPos, toPos), ColNo));
    return true;
}

void ServiceList::ClearRows()
{
    if (!m_bulk) beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    if (!m_bulk) endResetModel();
    m_selected = -1;
    emit selectedRowChanged(-1);
    emit replaced();
}

void ServiceList::setServices(const std::vector<PlacedService>& services)
{
    if (services.empty()) return;
    int first = RowCount(), last = -1;
    for (const PlacedService& p : services) {
        m_rows[size_t(p.row)] = p.service;
        first = std::min(first, p.row);
        last = std::max(last, p.row);
    }
    if (!m_bulk) emit dataChanged(index(first, ColName), index(last, ColAdult));
}

namespace {

// True when the ascending rows form one block.
bool isBlock(const std::vector<int>& rows)
{
    return !rows.empty() && rows.back() - rows.front() + 1 == int(rows.size());
}

} // namespace

void ServiceList::beginChange(const std::vector<int>& rows, bool removing)
{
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
    if (rows.front() < RowCount())
        emit dataChanged(index(rows.front(), ColNo), index(RowCount() - 1, ColNo)); // renumber
}

std::vector<PlacedService> ServiceList::takeServices(const std::vector<int>& rows)
{
    std::vector<PlacedService> taken;
    if (rows.empty()) return taken;
    taken.reserve(rows.size());
    beginChange(rows, true);
    // One pass: each kept row moves once, down over the gaps left by the taken ones.
    size_t next = 0, write = size_t(rows.front());
    for (size_t read = write; read < m_rows.size(); ++read) {
        if (next < rows.size() && size_t(rows[next]) == read) {
            taken.push_back({int(read), std::move(m_rows[read])});
            ++next;
        } else {
            m_rows[write++] = std::move(m_rows[read]);
        }
    }
    m_rows.erase(m_rows.begin() + qsizetype(write), m_rows.end());
    if (m_selected >= RowCount()) m_selected = RowCount() - 1;
    endChange(rows, true);
    emit selectedRowChanged(m_selected);
    return taken;
}

void ServiceList::putServices(std::vector<PlacedService> services)
{
    if (services.empty()) return;
    std::vector<int> rows;
    rows.reserve(services.size());
    for (const PlacedService& p : services)
        rows.push_back(p.row);
    beginChange(rows, false);
    // One pass from the end: each old row moves once, up to its place among the new ones.
    const size_t oldSize = m_rows.size();
    m_rows.resize(oldSize + services.size());
    size_t read = oldSize, write = m_rows.size();
    for (size_t i = services.size(); i-- > 0;) {
        const size_t target = size_t(services[i].row);
        while (write > target + 1)
            m_rows[--write] = std::move(m_rows[--read]);
        m_rows[--write] = std::move(services[i].service);
    }
    endChange(rows, false);
}

bool ServiceList::moveBlock(int first, int count, int to)
{
    if (count <= 0 || first < 0 || first + count > RowCount() || to < 0 || to + count > RowCount())
        return false;
    if (first == to) return true;
    // Qt's destination is the index before which the block lands, counted before removal.
    const int dest = to > first ? to + count : to;
    beginMoveRows({}, first, first + count - 1, {}, dest);
    const auto begin = m_rows.begin();
    if (to < first)
        std::rotate(begin + to, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + to + count);
    endMoveRows();
    emit dataChanged(index(std::min(first, to), ColNo), index(std::max(first, to) + count - 1, ColNo));
    return true;
}

void ServiceList::reorder(const std::vector<int>& order)
{
    beginResetModel();
    std::vector<Service> rows(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        rows[i] = std::move(m_rows[size_t(order[i])]);
    m_rows.swap(rows);
    endResetModel();
}

void ServiceList::setSelectedRow(int row)
{
    if (row < -1 || row >= RowCount() || m_rows.empty()) return;
    m_selected = row;
    emit selectedRowChanged(row);
}

void ServiceList::ScrollToRow(int idx)
{
    if (idx >= 0 && idx < RowCount()) emit scrollRequested(idx);
}

bool ServiceList::SearchNext(const QString& text)
{
    const qsizetype k = text.size();
    for (int r = 0; r < RowCount(); ++r) {
        const QString& name = m_rows[size_t(r)].name;
        if (name.size() >= k && QStringView(name).left(k).compare(text, Qt::CaseInsensitive) == 0) {
            setSelectedRow(r);
            ScrollToRow(r);
            return true;
        }
    }
    return false;
}

void ServiceList::beginBulk()
{
    if (m_bulk) return;
    beginResetModel();
    m_bulk = true;
}

void ServiceList::endBulk()
{
    if (!m_bulk) return;
    m_bulk = false;
    endResetModel();
    emit replaced();
}

void ServiceList::appendService(Service&& service)
{
    if (m_bulk) {
        m_rows.push_back(std::move(service));
        m_lastAddedRow = RowCount() - 1;
        return;
    }
    beginInsertRows({}, RowCount(), RowCount());
    m_rows.push_back(std::move(service));
    endInsertRows();
    m_lastAddedRow = RowCount() - 1;
}
