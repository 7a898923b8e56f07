/*
 * Carries out the group commands: keeping ticked groups, renaming, moving, setting and sorting.
 * The commands that change the list run only while the window is browsing; they work out the
 * affected rows or the new order as background work and push the result to the history as one
 * step. A maker that returns null has nothing to change or was cancelled. The pane's count of the
 * groups is reused where it still fits the list, else the groups are counted or searched for in
 * the work.
 */
#include "GroupCommands.h"

#include "BackgroundQuery.h"
#include "GridSelection.h"
#include "GroupIndex.h"
#include "GroupOrders.h"
#include "GroupRewrite.h"
#include "GroupsModel.h"
#include "GroupsPane.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "Session.h"
#include "ShownCount.h"
#include "StoredUtf8.h"
#include "WindowMode.h"

#include <QAction>
#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>

namespace {

// An order of every row once, as the steps hold: sorted only when it leaves each row in place.
bool isIdentity(const std::vector<int>& order)
{
    return std::is_sorted(order.begin(), order.end());
}

// The rows put in the group: their services as they are and as they will be.
ListStep* regrouped(ListHistory& history, const QString& name, const ServiceList& list,
                    const std::vector<int>& rows, const QByteArray& group, const std::atomic<bool>& cancelled)
{
    StoredServices before, after;
    std::string extras;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The flag is read once in 4096 rows, which keeps the check cheap. A cancel drops the
        // half-built texts, so no step covers only some of the rows.
        if (i % 4096 == 0 && cancelled) return nullptr;
        const ServiceTexts s = list.texts(rows[i]);
        extras.clear();
        GroupRewrite::extrasInGroup(s, group, extras);
        // Services whose extras would stay byte for byte the same are left out, so the step holds
        // real changes only, and none is made when nothing differs.
        if (QByteArrayView(extras.data(), qsizetype(extras.size())) == s.extras) continue;
        before.add(rows[i], s);
        after.add(rows[i], ServiceTexts{s.name, s.url, s.picon, s.adult,
                                        QByteArrayView(extras.data(), qsizetype(extras.size()))});
    }
    return before.empty() ? nullptr : new ChangeStep(history, name, std::move(before), std::move(after));
}

// The group a name typed by the user means: "(no group)" takes services out of theirs.
QByteArray groupNamed(const QString& typed)
{
    // Spaces around the name do not count: "  News " means the group "News". An empty result
    // stands for no group.
    const QString name = typed.trimmed();
    return name == GroupsModel::noGroupName() ? QByteArray() : name.toUtf8();
}

// The groups of the list: those already counted, else counted now.
std::shared_ptr<const GroupIndex> groupsOf(const ServiceList& list, std::shared_ptr<const GroupIndex> known,
                                           const std::atomic<bool>& cancelled)
{
    return known ? known : std::make_shared<const GroupIndex>(GroupIndex::of(list, &cancelled));
}

} // namespace

std::shared_ptr<const GroupIndex> GroupCommands::knownGroups() const
{
    // The pane's index fits only if it was made at the list's present change count and covers as
    // many rows as the list has. Otherwise null tells the caller to do without it. The shared
    // pointer keeps the index alive for work that is still using it.
    std::shared_ptr<const GroupIndex> index = m_pane.model().sharedGroups();
    const ServiceList& list = m_session.services();
    const bool holds =
        index->changeCount == list.changeCount() && index->rowGroup.size() == size_t(list.RowCount());
    return holds ? index : nullptr;
}

GroupCommands::GroupCommands(Session& session, GroupsPane& pane)
    : QObject(&session.window), m_session(session), m_pane(pane)
{
    // The pane's model only asks for a rename or a move; the list is changed here, under the same
    // browsing check and through the same history as the other commands.
    connect(&pane.model(), &GroupsModel::renameRequested, this, &GroupCommands::rename);
    connect(&pane.model(), &GroupsModel::moveRequested, this, &GroupCommands::move);
}

void GroupCommands::showPaneOn(QAction& toggle)
{
    m_toggle = &toggle;
    toggle.setCheckable(true);
    // isHidden() tells the pane's own state. isVisible() would also be false while the window
    // around it is not shown yet.
    toggle.setChecked(!m_pane.isHidden());
}

bool GroupCommands::browsing() const
{
    return m_session.mode.browsing();
}

void GroupCommands::togglePane()
{
    m_pane.setVisible(m_pane.isHidden());
    // The pane can be toggled without an action to tick, so the pointer is checked first.
    if (m_toggle) m_toggle->setChecked(!m_pane.isHidden());
    if (!m_pane.isHidden()) m_pane.view()->setFocus();
}

void GroupCommands::pushMade(const QString& label, BackgroundQuery::MakeStep make)
{
    BackgroundQuery::pushMade(&m_session.window, m_session.history, label, std::move(make));
}

void GroupCommands::keepTicked()
{
    if (!browsing()) return;
    // A copy of the ticks, so ticking in the pane while the work runs does not change what is
    // deleted.
    const QSet<QByteArray> ticked = m_pane.model().ticked();
    if (ticked.isEmpty()) {
        m_session.prompts.information(tr("Tick the groups to keep in the Groups pane (Ctrl+G)"));
        return;
    }
    const ServiceList& list = m_session.services();
    // Shared by the two lambdas: the work fills the rows and the second one reads them once the
    // work is done.
    auto rows = std::make_shared<std::vector<int>>();
    BackgroundQuery::run(
        &m_session.window, list, tr("Finding the services of the other groups"),
        [&list, ticked, rows, known = knownGroups()](const std::atomic<bool>& cancelled) {
            const std::shared_ptr<const GroupIndex> groups = groupsOf(list, known, cancelled);
            const GroupIndex& index = *groups;
            // One flag for each group, in the index's order. With groups A, B and C and only B
            // ticked the flags are true, false, true, and the rows of A and C are collected.
            std::vector<bool> dropped(index.names.size());
            for (size_t g = 0; g < index.names.size(); ++g)
                dropped[g] = !ticked.contains(index.names[g]);
            *rows = index.rowsOf(dropped);
        },
        [this, rows] {
            if (rows->empty()) {
                m_session.prompts.information(tr("Every service is in a ticked group"));
                return;
            }
            // Counted before the rows are moved into the step. The question has to wait for the
            // search, since the number is not known earlier.
            const QString count = ShownCount::thousands(qint64(rows->size()));
            if (!m_session.prompts.confirm(
                    tr("Delete the %1 services outside the ticked groups ?").arg(count)))
                return;
            ListHistory& history = m_session.history;
            history.push(RowsStep::removal(history, tr("Keep ticked groups"), std::move(*rows)));
        });
}

void GroupCommands::renameChosen()
{
    if (browsing()) m_pane.renameChosen();
}

void GroupCommands::rename(const QByteArray& group, const QString& newName)
{
    // A request from the model does not pass through renameChosen, so browsing is checked here
    // too.
    if (!browsing()) return;
    if (const QString fault = GroupRewrite::faultInName(newName); !fault.isEmpty()) {
        m_session.prompts.error(fault);
        return;
    }
    const QByteArray to = groupNamed(newName);
    // Compared after trimming, so adding only spaces around the name makes no step.
    if (to == group) return;
    const ServiceList& list = m_session.services();
    ListHistory& history = m_session.history;
    pushMade(tr("Renaming the group"),
             [&list, &history, group, to, known = knownGroups()](const std::atomic<bool>& cancelled) {
                 std::vector<int> rows;
                 // With a fitting index the group's rows are read from it: for the second of three
                 // groups the flags are false, true, false.
                 if (const int g = known ? known->find(group) : -1; g >= 0) {
                     std::vector<bool> wanted(known->names.size());
                     wanted[size_t(g)] = true;
                     rows = known->rowsOf(wanted);
                 } else {
                     // Without an index, or when it does not know the group, the list itself is
                     // searched for the group's services.
                     rows = rowsContaining(list, {}, nullptr, 0, std::numeric_limits<size_t>::max(),
                                           &cancelled, &group);
                 }
                 // Groups are told apart by name, so renaming to a name already in use joins the
                 // two groups.
                 return regrouped(history, tr("Rename group"), list, rows, to, cancelled);
             });
    // The services shown stay shown under their group's new name.
    if (m_session.filter.group() == group) m_session.filter.setGroup(to);
}

void GroupCommands::moveChosenUp()
{
    moveChosen(-1);
}

void GroupCommands::moveChosenDown()
{
    moveChosen(+1);
}

void GroupCommands::moveChosen(int by)
{
    if (!browsing() || !m_pane.hasChosen()) return;
    pushGroupMove(m_pane.chosen(), [by](const GroupIndex& index, int from) {
        const int to = from + by;
        // The first group cannot go up nor the last one down; -1 makes no step.
        if (to < 0 || to >= int(index.names.size())) return -1;
        // The result is the group to be placed before, counted with the moved group still in its
        // place. From 1 among four groups, up gives 0 and down gives 3, which is just past group
        // 2. Down from 2 gives 4, the end.
        return by < 0 ? to : from + 2;
    });
}

void GroupCommands::move(const QByteArray& group, const QByteArray& before, bool atEnd)
{
    if (!browsing()) return;
    pushGroupMove(group, [before, atEnd](const GroupIndex& index, int) {
        // The number of groups stands for the place after the last one. If the group to go before
        // is not found, no step is made.
        return atEnd ? int(index.names.size()) : index.find(before);
    });
}

void GroupCommands::pushGroupMove(const QByteArray& group,
                                  std::function<int(const GroupIndex&, int)> placeBefore)
{
    const ServiceList& list = m_session.services();
    ListHistory& history = m_session.history;
    pushMade(tr("Moving the group"),
             [&list, &history, group, placeBefore = std::move(placeBefore),
              known = knownGroups()](const std::atomic<bool>& cancelled) -> ListStep* {
                 const std::shared_ptr<const GroupIndex> groups = groupsOf(list, known, cancelled);
                 const GroupIndex& index = *groups;
                 // Positions are looked up inside the work, from the same index that orders the
                 // rows, so they cannot belong to another count of the groups.
                 const int from = index.find(group);
                 const int before = from < 0 ? -1 : placeBefore(index, from);
                 if (before < 0) return nullptr;
                 const std::vector<int> order = GroupOrders::byGroupOrder(
                     index, GroupOrders::movedGroup(int(index.names.size()), from, before));
                 // Dropping a group where it already stands would leave each row in place, and
                 // that should not fill the history with an empty step.
                 if (isIdentity(order)) return nullptr;
                 return new OrderStep(history, tr("Move group"), order, {}, OrderStep::Kind::Sort);
             });
}

void GroupCommands::setGroupOfSelected()
{
    if (!browsing()) return;
    // The rows are fixed now and used by both stages: the search for names to offer, and the step
    // made after the answer.
    const std::vector<int> rows = m_session.selection.selectedRows();
    if (rows.empty()) return;
    const ServiceList& list = m_session.services();
    auto names = std::make_shared<QStringList>();
    BackgroundQuery::run(
        &m_session.window, list, tr("Finding the groups"),
        [&list, names, known = knownGroups()](const std::atomic<bool>& cancelled) {
            const std::shared_ptr<const GroupIndex> index = groupsOf(list, known, cancelled);
            for (const QByteArray& name : index->names)
                if (!name.isEmpty()) names->append(StoredUtf8::decode(name));
        },
        [this, rows, names] {
            const QString typed = m_session.prompts.inputChoice(
                QStringLiteral("KIVORA"), tr("Group of the %1 selected services ").arg(rows.size()), *names);
            // A blank answer changes nothing. Taking services out of their groups needs the "(no
            // group)" name, which groupNamed turns into an empty one.
            if (typed.trimmed().isEmpty()) return;
            if (const QString fault = GroupRewrite::faultInName(typed); !fault.isEmpty()) {
                m_session.prompts.error(fault);
                return;
            }
            const ServiceList& list = m_session.services();
            ListHistory& history = m_session.history;
            pushMade(tr("Setting the group"),
                     [&list, &history, rows, to = groupNamed(typed)](const std::atomic<bool>& cancelled) {
                         return regrouped(history, tr("Set group"), list, rows, to, cancelled);
                     });
        });
}

void GroupCommands::sortByGroup()
{
    const ServiceList& list = m_session.services();
    // Fewer than two rows have no other order.
    if (!browsing() || list.RowCount() < 2) return;
    // Under the filter the shown rows are sorted among the places they hold.
    const std::vector<int>* shown = m_session.filter.shownRows();
    // A copy, since the filter's own rows may change while the work runs. Null means the whole
    // list is sorted.
    auto within = shown ? std::make_shared<std::vector<int>>(*shown) : nullptr;
    ListHistory& history = m_session.history;
    const std::vector<int> selected = m_session.selection.selectedRows();
    pushMade(tr("Sorting by group"),
             [&list, &history, within, selected,
              known = knownGroups()](const std::atomic<bool>& cancelled) -> ListStep* {
                 const std::shared_ptr<const GroupIndex> groups = groupsOf(list, known, cancelled);
                 const GroupIndex& index = *groups;
                 // Checked between the count and the sort, so a cancel during the count does not
                 // start a sort.
                 if (cancelled) return nullptr;
                 std::vector<int> order = GroupOrders::byGroupThenName(list, index, within.get(), &cancelled);
                 if (order.empty() || isIdentity(order)) return nullptr;
                 // Works out where the selected rows land. It reads the order, so it must come
                 // before the order is moved into the step.
                 std::vector<int> after = OrderStep::placesAfter(order, selected);
                 return new OrderStep(history, tr("Sort by group"), std::move(order), std::move(after),
                                      OrderStep::Kind::Sort);
             });
}
