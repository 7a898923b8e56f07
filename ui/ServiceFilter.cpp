#include "ServiceFilter.h"

#include "ServiceList.h"
#include "ServiceQueries.h"

#include <QMimeData>
#include <algorithm>
#include <limits>
#include <numeric>

namespace {

const QString kRowsMime = QStringLiteral("application/x-kivora-rows");

} // namespace

ServiceFilter::ServiceFilter(ServiceList& list, QObject* parent) : QAbstractProxyModel(parent), m_list(list)
{
    QAbstractProxyModel::setSourceModel(&list);
    connectList();
}

void ServiceFilter::pause()
{
    if (!m_match.isRunning()) return;
    m_match.stop();
    queueResume();
}

void ServiceFilter::queueResume()
{
    // After the change, and once for several made together.
    if (!std::exchange(m_resumeQueued, true))
        QMetaObject::invokeMethod(this, &ServiceFilter::resume, Qt::QueuedConnection);
}

void ServiceFilter::resume()
{
    m_resumeQueued = false;
    if (!m_matching || m_match.isRunning()) return;
    // Whatever the rows left were before the change, they are tested as they are now.
    if (size_t(m_list.RowCount() - m_scanned) <= InPlaceRows) {
        takeFound(rowsContaining(m_list, m_text, nullptr, size_t(m_scanned),
                                 std::numeric_limits<size_t>::max(), nullptr, groupWanted()),
                  m_list.RowCount(), true);
        return;
    }
    m_match.start(
        m_list, m_text, m_group, nullptr, m_scanned,
        [this](const std::vector<int>& rows, int scannedTo, bool done) { takeFound(rows, scannedTo, done); });
}

void ServiceFilter::restartMatch(std::shared_ptr<const std::vector<int>> candidates)
{
    m_match.stop();
    m_scanned = 0;
    m_matchedAt = m_list.changeCount();
    m_matching = isFiltering();
    if (!m_matching) return;
    if ((candidates ? candidates->size() : size_t(m_list.RowCount())) <= InPlaceRows) {
        m_rows = rowsContaining(m_list, m_text, candidates.get(), 0, std::numeric_limits<size_t>::max(),
                                nullptr, groupWanted());
        m_scanned = m_list.RowCount();
        m_matching = false;
        return;
    }
    m_match.start(
        m_list, m_text, m_group, std::move(candidates), 0,
        [this](const std::vector<int>& rows, int scannedTo, bool done) { takeFound(rows, scannedTo, done); });
}

void ServiceFilter::takeFound(const std::vector<int>& rows, int scannedTo, bool done)
{
    m_scanned = scannedTo;
    if (done) m_matching = false;
    if (rows.empty()) return;
    if (m_rows.empty() || m_rows.back() < rows.front()) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        m_rows.insert(m_rows.end(), rows.begin(), rows.end());
        endInsertRows();
    } else {
        // Rows shown past those tested (added while the search ran) are among them.
        std::vector<int> merged;
        merged.reserve(m_rows.size() + rows.size());
        std::set_union(m_rows.begin(), m_rows.end(), rows.begin(), rows.end(), std::back_inserter(merged));
        beginResetModel();
        m_rows.swap(merged);
        endResetModel();
    }
    emit rowsFound();
}

void ServiceFilter::connectList()
{
    connect(&m_list, &ServiceList::aboutToChange, this, &ServiceFilter::pause);
    // A list that goes is searched no longer, not even by a resume on its way.
    connect(&m_list, &QObject::destroyed, this, [this] { m_matching = false; });
    // While filtering, every change of the list's rows resets the view; without, they pass through.
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (isFiltering())
                    beginResetModel();
                else
                    beginInsertRows({}, first, last);
            });
    connect(&m_list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsChanged(first, last - first + 1); });
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (isFiltering())
                    beginResetModel();
                else
                    beginRemoveRows({}, first, last);
            });
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsChanged(first, -(last - first + 1)); });
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int dest) {
                if (isFiltering())
                    beginResetModel();
                else
                    beginMoveRows({}, first, last, {}, dest);
            });
    connect(&m_list, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int dest) {
                if (isFiltering()) {
                    followMove(first, last, dest);
                    endResetModel();
                } else {
                    endMoveRows();
                }
            });
    connect(&m_list, &ServiceList::reordered, this, &ServiceFilter::followReorder);
    connect(&m_list, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Nothing is searched while the list is reset: a read fills it row by row meanwhile.
        m_wasMatching = std::exchange(m_matching, false);
        beginResetModel();
    });
    connect(&m_list, &QAbstractItemModel::modelReset, this, [this] {
        if (!std::exchange(m_reordered, false)) {
            m_rows = {};
            restartMatch(nullptr);
        } else if (m_wasMatching) {
            // Rows tested may have moved past the ones not yet tested.
            m_matching = true;
            m_scanned = 0;
            queueResume();
        }
        endResetModel();
    });
    connect(&m_list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                int first = topLeft.row(), last = bottomRight.row();
                if (isFiltering()) {
                    first = int(std::lower_bound(m_rows.begin(), m_rows.end(), first) - m_rows.begin());
                    last = int(std::upper_bound(m_rows.begin(), m_rows.end(), last) - m_rows.begin()) - 1;
                }
                if (first <= last)
                    emit dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()),
                                     roles);
            });
}

void ServiceFilter::rowsChanged(int first, int count)
{
    if (!isFiltering()) {
        if (count > 0)
            endInsertRows();
        else
            endRemoveRows();
        return;
    }
    // Rows after the change shift; rows added are shown, whatever they hold.
    if (m_matching) {
        if (count > 0 && first <= m_scanned)
            m_scanned += count;
        else if (count < 0)
            m_scanned -= std::clamp(m_scanned - first, 0, -count);
    }
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    if (count < 0) m_rows.erase(at, std::lower_bound(at, m_rows.end(), first - count));
    const auto tail = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    for (auto it = tail; it != m_rows.end(); ++it)
        *it += count;
    if (count > 0) {
        std::vector<int> added(static_cast<size_t>(count));
        std::iota(added.begin(), added.end(), first);
        m_rows.insert(tail, added.begin(), added.end());
    }
    endResetModel();
}

void ServiceFilter::followMove(int first, int last, int dest)
{
    // Qt's dest counts before the block is taken out.
    const int count = last - first + 1;
    // Rows not yet tested may come below the rows tested: the search goes back to them.
    if (m_matching && std::max(last + 1, dest) > m_scanned)
        m_scanned = std::min(m_scanned, std::min(first, dest));
    for (int& row : m_rows) {
        if (row >= first && row <= last)
            row += dest > first ? dest - count - first : dest - first;
        else if (dest > last && row > last && row < dest)
            row -= count;
        else if (dest < first && row >= dest && row < first)
            row += count;
    }
    std::sort(m_rows.begin(), m_rows.end());
}

void ServiceFilter::followReorder(const std::vector<int>& order)
{
    if (!isFiltering()) return;
    std::vector<bool> shown(order.size(), false);
    for (int row : m_rows)
        shown[size_t(row)] = true;
    m_rows.clear();
    for (size_t i = 0; i < order.size(); ++i)
        if (shown[size_t(order[i])]) m_rows.push_back(int(i));
    m_reordered = true;
}

void ServiceFilter::setText(const QString& text)
{
    if (text == m_text) return;
    // One more letter can only narrow what the last text found, once it has looked at every
    // row and while the list is as it was then: a row that an undo brought back to matching,
    // or one kept shown after it stopped, is not among the rows found.
    const bool narrows = isFiltering() && !m_matching && m_list.changeCount() == m_matchedAt &&
                         text.contains(m_text, Qt::CaseInsensitive);
    m_match.stop();
    beginResetModel();
    auto candidates = narrows ? std::make_shared<const std::vector<int>>(std::move(m_rows)) : nullptr;
    m_rows = {};
    m_text = text;
    restartMatch(std::move(candidates));
    endResetModel();
}

void ServiceFilter::setGroup(const std::optional<QByteArray>& group)
{
    if (group == m_group) return;
    m_match.stop();
    beginResetModel();
    m_rows = {};
    m_group = group;
    restartMatch(nullptr);
    endResetModel();
}

int ServiceFilter::listRow(int row) const
{
    return isFiltering() ? m_rows[size_t(row)] : row;
}

int ServiceFilter::gridRow(int listRow) const
{
    if (!isFiltering()) return listRow < m_list.RowCount() ? listRow : -1;
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), listRow);
    return it != m_rows.end() && *it == listRow ? int(it - m_rows.begin()) : -1;
}

QModelIndex ServiceFilter::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.row() >= rowCount()) return {};
    return m_list.index(listRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex ServiceFilter::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid()) return {};
    const int row = gridRow(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QModelIndex ServiceFilter::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex ServiceFilter::parent(const QModelIndex&) const
{
    return {};
}

int ServiceFilter::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return isFiltering() ? int(m_rows.size()) : m_list.RowCount();
}

int ServiceFilter::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ServiceList::ColumnCount;
}

QVariant ServiceFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

Qt::ItemFlags ServiceFilter::flags(const QModelIndex& index) const
{
    // Drops land between rows (the root takes them), never on a row.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return QAbstractProxyModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList ServiceFilter::mimeTypes() const
{
    return {kRowsMime};
}

QMimeData* ServiceFilter::mimeData(const QModelIndexList&) const
{
    // The rows moved are the grid's selection when the drop comes: the drag carries only its kind.
    auto* data = new QMimeData;
    data->setData(kRowsMime, {});
    return data;
}

Qt::DropActions ServiceFilter::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions ServiceFilter::supportedDragActions() const
{
    // Without it the view offers the source list's actions, and a drag never starts.
    return Qt::MoveAction;
}

bool ServiceFilter::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                    const QModelIndex&) const
{
    return data && data->hasFormat(kRowsMime) && action == Qt::MoveAction;
}

bool ServiceFilter::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const int before = row < 0 || row >= rowCount() ? m_list.RowCount() : listRow(row);
    // After the drag has ended: the view is still inside its drop handling here.
    QMetaObject::invokeMethod(
        this, [this, before] { emit moveRequested(before); }, Qt::QueuedConnection);
    // Nothing for the view to remove: the move is made by whoever asked for it.
    return false;
}
