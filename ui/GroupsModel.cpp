/*
 * Turns a shared snapshot of the group counts into table rows. A row number is looked up in
 * m_shown, which gives the group's place in m_index, so both must change together inside a model
 * reset. Ticks are kept by group name, apart from the snapshot, so a new count or search leaves
 * them alone. Renames and drops alter no group here: they go out as signals, and the rows change
 * once setIndex brings a newer snapshot.
 */
#include "GroupsModel.h"

#include "ShownCount.h"
#include "StoredUtf8.h"

#include <QMimeData>

namespace {

const QString kGroupMime = QStringLiteral("application/x-kivora-group");

} // namespace

GroupsModel::GroupsModel(QObject* parent)
    : QAbstractTableModel(parent), m_index(std::make_shared<const GroupIndex>())
{
}

QString GroupsModel::noGroupName()
{
    return tr("(no group)");
}

QString GroupsModel::shownName(const QByteArray& name)
{
    return name.isEmpty() ? noGroupName() : StoredUtf8::decode(name);
}

// The index must not be null, as narrow reads it at once. The reset spans both steps because
// m_shown still holds places in the old index until narrow has run.
void GroupsModel::setIndex(std::shared_ptr<const GroupIndex> index)
{
    beginResetModel();
    m_index = std::move(index);
    narrow();
    endResetModel();
    emit tickedChanged(); // the counts of the ticked groups changed
}

void GroupsModel::setSearch(const QString& text)
{
    // An unchanged text must not cause a reset, which would cost the view its selection and
    // current row.
    if (text == m_search) return;
    beginResetModel();
    m_search = text;
    narrow();
    endResetModel();
}

// Rebuilds the row table; callers wrap it in a model reset. With the names News, Sport, Kids and
// the search "or", m_shown becomes {1}, so row 0 stands for group 1. The shown name is searched,
// so services without a group are found by the label the user sees.
void GroupsModel::narrow()
{
    m_shown.clear();
    for (size_t g = 0; g < m_index->names.size(); ++g)
        if (m_search.isEmpty() || shownName(m_index->names[g]).contains(m_search, Qt::CaseInsensitive))
            m_shown.push_back(int(g));
}

// A row out of range gives an empty name, which is also the real name of the group of services
// without one; a caller that must tell them apart checks the row first.
QByteArray GroupsModel::nameAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_index->names[size_t(m_shown[size_t(row)])] : QByteArray();
}

// Gives -1 also for a group that exists but is hidden by the search.
int GroupsModel::rowOf(const QByteArray& name) const
{
    for (size_t row = 0; row < m_shown.size(); ++row)
        if (m_index->names[size_t(m_shown[row])] == name) return int(row);
    return -1;
}

// Sums over the whole index, not the shown rows, so ticked groups hidden by the search still
// count. A ticked name that the index lacks adds nothing.
qint64 GroupsModel::tickedCount() const
{
    qint64 count = 0;
    for (size_t g = 0; g < m_index->names.size(); ++g)
        if (m_ticked.contains(m_index->names[g])) count += m_index->counts[g];
    return count;
}

int GroupsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int GroupsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GroupsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const size_t g = size_t(m_shown[size_t(index.row())]);
    const QByteArray& name = m_index->names[g];
    if (index.column() == ColName) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return shownName(name);
        if (role == Qt::CheckStateRole) return m_ticked.contains(name) ? Qt::Checked : Qt::Unchecked;
    } else if (role == Qt::DisplayRole) {
        return ShownCount::thousands(m_index->counts[g]);
    } else if (role == Qt::TextAlignmentRole) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant GroupsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == ColName ? tr("Group") : tr("Services");
}

Qt::ItemFlags GroupsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::ItemIsDropEnabled; // drops land between rows
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == ColName) f |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return f;
}

bool GroupsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ColName) return false;
    const QByteArray name = nameAt(index.row());
    if (role == Qt::CheckStateRole) {
        if (value.value<Qt::CheckState>() == Qt::Checked)
            m_ticked.insert(name);
        else
            m_ticked.remove(name);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit tickedChanged();
        return true;
    }
    if (role != Qt::EditRole) return false;
    const QString newName = value.toString();
    // Compared as shown, so closing the editor unchanged asks for nothing, even on the row whose
    // real name is empty.
    if (newName != shownName(name)) {
        // The tick goes with the name.
        if (m_ticked.remove(name)) m_ticked.insert(newName.toUtf8());
        emit renameRequested(name, newName);
    }
    return true;
}

QStringList GroupsModel::mimeTypes() const
{
    return {kGroupMime};
}

// The drag carries the group's name rather than its row, so it still means the same group if the
// rows change before the drop.
QMimeData* GroupsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(kGroupMime, nameAt(indexes.front().row()));
    return data;
}

Qt::DropActions GroupsModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool GroupsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                               const QModelIndex& parent)
{
    if (!data || !data->hasFormat(kGroupMime) || action != Qt::MoveAction) return false;
    // A drop on a row puts the group before it.
    if (row < 0) row = parent.isValid() ? parent.row() : rowCount();
    const QByteArray group = data->data(kGroupMime);
    // With three rows, a drop between the first two has row 1 and goes before the second group;
    // one below the last has row 3 and sets atEnd. The flag is needed because an empty name in
    // before can also mean the group without a name.
    const bool atEnd = row >= rowCount();
    const QByteArray before = atEnd ? QByteArray() : nameAt(row);
    if (!atEnd && before == group) return false;
    // After the drag has ended: the view is still inside its drop handling here.
    QMetaObject::invokeMethod(
        this, [this, group, before, atEnd] { emit moveRequested(group, before, atEnd); },
        Qt::QueuedConnection);
    // Returning true would tell the view that the move was made, and it would then try to remove
    // the dragged row itself.
    return false; // the history moves the services; the rows follow from the new counts
}
