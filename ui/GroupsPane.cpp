/*
 * Shows the groups with a search line above and a budget line below, and lets the user choose one
 * group to filter the list by. Counts flow from m_fill into m_model, whose reset marks the chosen
 * group again; a click or Enter goes through choose to the filter. The choice itself lives in
 * m_filter, not in the view's selection. Counting is switched on when the pane is shown and off
 * when it is hidden by itself. The event filter keeps the pane's own keys from the window's
 * shortcuts.
 */
#include "GroupsPane.h"

#include "CfgFile.h"
#include "GroupFill.h"
#include "GroupsModel.h"
#include "ServiceFilter.h"
#include "ShownCount.h"
#include "VeltaFile.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// "fits the Velta" or "1,834 over the TM260".
QString against(qint64 ticked, int limit, const QString& receiver)
{
    // The limit itself still fits: with a limit of 2000, 2000 ticked services fit and 3834 are
    // "1,834 over".
    if (ticked <= limit) return GroupsPane::tr("fits the %1").arg(receiver);
    return GroupsPane::tr("%1 over the %2").arg(ShownCount::thousands(ticked - limit), receiver);
}

// The name's editor takes the pane's keys too: Enter ends the rename, not the window's Edit.
class RenameDelegate : public QStyledItemDelegate
{
public:
    RenameDelegate(QObject* keys, QObject* parent) : QStyledItemDelegate(parent), m_keys(keys) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The view adds the delegate's own filter to the editor after this one, and Qt calls the
        // filter installed last first, so the delegate sees Enter before the pane swallows it.
        if (editor) editor->installEventFilter(m_keys);
        return editor;
    }

private:
    QObject* m_keys;
};

} // namespace

GroupsPane::GroupsPane(ServiceList& list, ServiceFilter& filter, const bool& adminMode, QWidget* parent)
    : QWidget(parent), m_filter(filter), m_adminMode(adminMode)
{
    setObjectName(QStringLiteral("GroupsPane"));
    m_model = new GroupsModel(this);
    m_fill = new GroupFill(list, this);
    // Connected before the modelReset handler below is ever needed: each finished count replaces
    // the model's index as a whole.
    connect(m_fill, &GroupFill::filled, m_model, &GroupsModel::setIndex);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("NxEd_groupSearch"));
    m_search->setPlaceholderText(tr("Search groups"));
    m_search->setClearButtonEnabled(true);
    layout->addWidget(m_search);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("GroupsView"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts from the edit key or from renameChosen, which leaves clicks free for choosing
    // a group.
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // The pane is handed over as the key filter for name editors. The view does not own its
    // delegate, so it is made the parent to have it deleted.
    m_view->setItemDelegate(new RenameDelegate(this, m_view));
    m_view->setDragEnabled(true);
    m_view->setAcceptDrops(true);
    m_view->setDragDropMode(QAbstractItemView::InternalMove);
    m_view->setDropIndicatorShown(true);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(GroupsModel::ColName, QHeaderView::Stretch);
    m_view->header()->setSectionResizeMode(GroupsModel::ColCount, QHeaderView::ResizeToContents);
    layout->addWidget(m_view, 1);
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("GroupsBudget"));
    m_footer->setWordWrap(true);
    layout->addWidget(m_footer);

    connect(m_search, &QLineEdit::textChanged, m_model, &GroupsModel::setSearch);
    connect(m_view, &QAbstractItemView::clicked, this, &GroupsPane::choose);
    connect(m_model, &GroupsModel::tickedChanged, this, &GroupsPane::showBudget);
    // A new count keeps the chosen group chosen where it now stands.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_filter.group()) return;
        // The row is -1 when the search hides the group or the list no longer has it; the filter
        // then keeps its group without a marked row. Setting the current index emits no clicked,
        // so choose does not run and switch the choice off.
        const int row = m_model->rowOf(*m_filter.group());
        if (row >= 0) m_view->setCurrentIndex(m_model->index(row, GroupsModel::ColName));
    });
    m_view->installEventFilter(this);
    m_search->installEventFilter(this);
    showBudget();
    // Starts hidden, so nothing is counted until the pane is first shown.
    hide();
}

bool GroupsPane::hasChosen() const
{
    return m_filter.group().has_value();
}

// Empty both when nothing is chosen and when the group without a name is; hasChosen tells the two
// apart.
QByteArray GroupsPane::chosen() const
{
    return m_filter.group().value_or(QByteArray());
}

// Opens the name's editor in its row; the new name then passes through the model's setData, which
// asks for the rename. Nothing happens when the search hides the chosen group, as there is no row
// to edit.
void GroupsPane::renameChosen()
{
    if (!hasChosen() || isHidden()) return;
    const int row = m_model->rowOf(chosen());
    if (row < 0) return;
    const QModelIndex index = m_model->index(row, GroupsModel::ColName);
    m_view->setCurrentIndex(index);
    m_view->setFocus();
    m_view->edit(index);
}

// Works by row, so a click in either column chooses. Clicking News filters by News; clicking it
// again lifts the filter.
void GroupsPane::choose(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QByteArray name = m_model->nameAt(index.row());
    // A second click on the chosen group shows every group again.
    if (m_filter.group() == name) {
        clearChoice();
        return;
    }
    m_filter.setGroup(name);
}

void GroupsPane::clearChoice()
{
    m_filter.setGroup(std::nullopt);
    // Clears the selection but not the current index, so Enter can choose the same row again.
    m_view->selectionModel()->clearSelection();
}

void GroupsPane::showBudget()
{
    m_footer->setText(budgetText(m_model->tickedCount(), m_adminMode));
}

QString GroupsPane::budgetText(qint64 ticked, bool adminMode)
{
    const int velta = adminMode ? VeltaFile::ExportLimitAdmin : VeltaFile::ExportLimitNormal;
    const int tm = adminMode ? CfgFile::ExportLimitAdmin : CfgFile::ExportLimitNormal;
    // The texts go in by one arg call with several arguments, so a % sign in one of them is not
    // taken for a place to fill.
    return tr("%1 ticked: %2, %3")
        .arg(ShownCount::thousands(ticked), against(ticked, velta, QStringLiteral("Velta")),
             against(ticked, tm, QStringLiteral("TM260")));
}

// Qt offers a key first as ShortcutOverride and, once that is accepted, sends it as a plain
// KeyPress instead of firing a shortcut. Both passes come through here: the first claims the key,
// the second acts on it. Keys with modifiers are left to the window.
bool GroupsPane::eventFilter(QObject* watched, QEvent* event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keys the pane uses itself go to it, not to the window's commands of the same keys.
    const bool own =
        key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Space || key->key() == Qt::Key_Delete ||
         key->key() == Qt::Key_Escape || enter || key->key() == Qt::Key_Insert);
    if (!own) return QWidget::eventFilter(watched, event);
    if (override) {
        event->accept();
        return true;
    }
    // The name's editor: its delegate has ended the rename, and the view is not to see the key.
    if (watched != m_view && watched != m_search) return enter;
    if (key->key() == Qt::Key_Escape) {
        // Escape in a filled search line empties it first; a second Escape then lifts the choice.
        if (watched == m_search && !m_search->text().isEmpty())
            m_search->clear();
        else
            clearChoice();
        return true;
    }
    if (watched == m_view && enter) {
        choose(m_view->currentIndex());
        return true;
    }
    // The other claimed keys go on to the widget that has them, such as F2 and Space to the view
    // for renaming and ticking.
    return QWidget::eventFilter(watched, event);
}

void GroupsPane::showEvent(QShowEvent* event)
{
    // Asks for a new count at each show, since the list may have changed while nothing was
    // counted.
    m_fill->setWanted(true);
    QWidget::showEvent(event);
}

void GroupsPane::hideEvent(QHideEvent* event)
{
    // Hidden with its window (minimized) the pane keeps its choice; hidden by itself, not.
    if (isHidden()) {
        // Stops a running count and waits for its thread. The model keeps its rows and ticks, so
        // they are there at the next show until the new count arrives.
        m_fill->setWanted(false);
        // Lifts the filter too, or the list would stay narrowed to a group with no pane in sight
        // to show it.
        clearChoice();
    }
    QWidget::hideEvent(event);
}
