/*
 * Drives the main window with simulated clicks, keys and drags, then compares the pane's rows, the
 * grid, the prompts and the saved text with literal lists. Every test but the footer's starts from
 * a fresh Window, which writes the sample playlist to a file and opens it by shortcut. Groups are
 * counted in the background, so a check that follows a change mostly retries until rows() stops
 * answering "counting". Answers for a prompt or the file chooser must be set before the key that
 * brings it up. Commands that work through queries are followed by waitForQueries() before the
 * list is read.
 */
#include "GroupsPane.h"
#include "GroupCommands.h"
#include "GroupFill.h"
#include "GroupIndex.h"
#include "GroupsModel.h"
#include "ListFormat.h"
#include "ListHistory.h"
#include "MouseDrag.h"
#include "WindowHarness.h"

#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <QUndoStack>

// A provider's playlist trimmed in the Groups pane as a user does it, with the mouse and the
// keys on a managed display: ticks, a rename in place, a drag, then the file saved and read
// back.

namespace {

// Five services in four groups. News stands at places 0 and 3 with others between, so moving it
// has to gather scattered rows. Sport is named by an #EXTGRP line and the others by group-title,
// so a save can show that each form is kept. Loose has no group at all.
const QByteArray kPlaylist = "#EXTM3U\n"
                             "#EXTINF:-1 group-title=\"News\",N1\nhttp://s/1\n"
                             "#EXTINF:-1,Loose\nhttp://s/2\n"
                             "#EXTINF:-1 tvg-id=\"s1\",S1\n#EXTGRP:Sport\nhttp://s/3\n"
                             "#EXTINF:-1 group-title=\"News\",N2\nhttp://s/4\n"
                             "#EXTINF:-1 group-title=\"Films\",F1\nhttp://s/5\n";

// The delegate's own layout of a row, to find its check box where the user sees it.
struct RowLayout : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// Adds to the harness the steps a user takes in the pane, and reads the pane and the grid back as
// plain strings.
struct Window : WindowHarness
{
    Window() { open(writeFile("in.m3u", kPlaylist)); }
    void showWindow()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // press() sends keys to whichever widget has the focus, so the grid is given it before the
        // first shortcut.
        window->grid()->setFocus();
    }
    void open(const QString& path)
    {
        // The first open shows the window; a later one in the same test reuses it, with the pane
        // and its ticks as they stand.
        if (!window->isVisible()) showWindow();
        chooser.pick(path, 2);
        press(Qt::Key_O, Qt::ControlModifier);
        // Drops what the open itself asked or told, so a later look at prompts.texts() finds just
        // what the test's own steps brought up.
        prompts.clear();
    }
    GroupsPane* pane() const { return window->groupsPane(); }
    QTreeView* view() const { return pane()->view(); }
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // A key goes to the focused widget, not to a fixed one: after F2 that is the name editor.
        // The wait covers the moment when no widget has the focus yet.
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // The pane's rows as "name count", a tick marked by "+", once the count is current.
    QStringList rows() const
    {
        // This answer equals no expected list, so a QTRY_COMPARE on rows() keeps trying until the
        // count is done.
        if (pane()->fill().isCounting()) return {QStringLiteral("counting")};
        QStringList shown;
        const QAbstractItemModel* m = view()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // The tick and the name come from the same cell, the count from another: a ticked News
            // with two services reads "+News 2".
            const QModelIndex name = m->index(r, GroupsModel::ColName);
            shown << QStringLiteral("%1%2 %3").arg(
                name.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : "", name.data().toString(),
                m->index(r, GroupsModel::ColCount).data().toString());
        }
        return shown;
    }
    // Reads the grid's own model, so the names are those left by the chosen group, in the order
    // shown.
    QStringList shownNames() const
    {
        QStringList names;
        const QAbstractItemModel* m = window->grid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            names << m->index(r, ServiceList::ColName).data().toString();
        return names;
    }
    // Finds a row by its shown text, so the services without a group are found as "(no group)".
    // The index is invalid when no row has that name.
    QModelIndex rowNamed(const QString& name) const
    {
        const QAbstractItemModel* m = view()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, GroupsModel::ColName).data().toString() == name)
                return m->index(r, GroupsModel::ColName);
        return {};
    }
    QPoint centre(const QString& name) const { return view()->visualRect(rowNamed(name)).center(); }
    // Chooses the group, or drops the choice when it is already chosen, which shows every service
    // again.
    void click(const QString& name)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, centre(name));
    }
    // Hits the check box itself: a click on the middle of the row would choose the group instead.
    void tick(const QString& name)
    {
        const QModelIndex index = rowNamed(name);
        QStyleOptionViewItem option;
        // The order matters: the view's state and the row's rectangle go in first, then the
        // delegate adds that the row has a check box. The style needs all three to say where the
        // box lies.
        option.initFrom(view());
        option.rect = view()->visualRect(index);
        RowLayout().initStyleOption(&option, index);
        const QRect box =
            view()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, box.center());
    }
    // A click on the group, F2, the new name over the old one, Enter.
    void rename(const QString& group, const QString& name)
    {
        click(group);
        press(Qt::Key_F2);
        // The editor now has the focus, so this selects the old name and the typing replaces it.
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), name);
        press(Qt::Key_Return);
        waitForQueries();
    }
    // Saves through the document, without the file chooser, and returns the bytes written so that
    // tests can compare the exact text.
    QByteArray saved(const QString& name)
    {
        const QString out = path(name);
        document().save(out, *ListFormats::bySaveName("m3u"), false);
        return readFile(out);
    }
};

} // namespace

class GroupsPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void ctrlGShowsEachGroupWithItsCountAndAClickShowsItsServices()
    {
        Window w;
        QVERIFY(w.pane()->isHidden());
        // While the pane is hidden the grid has the splitter's whole width.
        QCOMPARE(w.window->grid()->width(), w.window->findChild<QSplitter*>()->width());
        w.press(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(w.pane()->isVisible());
        QTRY_COMPARE(w.rows(), (QStringList{"News 2", "(no group) 1", "Sport 1", "Films 1"}));
        QCOMPARE(w.pane()->footer()->text(), QStringLiteral("0 ticked: fits the Velta, fits the TM260"));
        QCOMPARE(w.window->countsText(), QStringLiteral("5 services, 1 selected"));

        QTest::keyClicks(w.pane()->search(), "S");
        // The search matches anywhere in the name and in either case: "S" finds the small s of
        // News and Films as well as Sport, but nothing in "(no group)".
        QCOMPARE(w.rows(), (QStringList{"News 2", "Sport 1", "Films 1"}));
        QTest::keyClick(w.pane()->search(), Qt::Key_Escape);
        QCOMPARE(w.rows().size(), 4);

        w.click("News");
        QCOMPARE(w.shownNames(), (QStringList{"N1", "N2"}));
        w.click("(no group)");
        QCOMPARE(w.shownNames(), (QStringList{"Loose"}));
        // The filter's rules: a delete acts on the rows shown, and the counts follow it.
        w.window->grid()->setFocus();
        // With "(no group)" chosen this selects one row, Loose, so the delete leaves four of the
        // five services.
        w.window->grid()->selectAll();
        w.prompts.confirmAnswers = {true};
        w.press(Qt::Key_Delete);
        QTRY_COMPARE(w.rows(), (QStringList{"News 2", "Sport 1", "Films 1"}));
        QCOMPARE(w.window->countsText(), QStringLiteral("4 services, 0 selected, unsaved"));
        w.press(Qt::Key_Z, Qt::ControlModifier);
        // The undo puts the group back in its old second place, since Loose returns to its old
        // row.
        QTRY_COMPARE(w.rows(), (QStringList{"News 2", "(no group) 1", "Sport 1", "Films 1"}));
        w.click("(no group)"); // chosen still: a second click shows every service
        QCOMPARE(w.shownNames().size(), 5);

        w.press(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(w.pane()->isHidden());
    }

    // Shown at the end of one run, the pane is back at its width in the next.
    void thePaneKeepsItsStateAndWidth()
    {
        Window w;
        w.press(Qt::Key_G, Qt::ControlModifier);
        auto* split = w.window->findChild<QSplitter*>();
        split->setSizes({260, split->width() - 260});
        // The splitter may adjust the sizes it is given, so the width to compare with is read
        // back, not taken as 260.
        const int width = w.pane()->width();
        QVERIFY(w.window->close());
        // Destroys the old window before the next is built; the assignment alone would build the
        // new one while the old still lived.
        w.window.reset();
        w.window = std::make_unique<TForm_Main>(w.global, w.prompts, QStringList{});
        w.showWindow();
        // No Ctrl+G was pressed in this window: the pane is visible from the kept state alone.
        QVERIFY(w.pane()->isVisible());
        QCOMPARE(w.pane()->width(), width);
    }

    void tickedGroupsAreKeptAndTheFileReadsBackWithThem()
    {
        Window w;
        w.press(Qt::Key_G, Qt::ControlModifier);
        QTRY_COMPARE(w.rows().size(), 4);
        w.tick("News");
        // The second way to tick: the click makes Sport the current row and Space ticks it. The
        // click also narrows the grid to Sport, which is undone further down.
        w.click("Sport");
        w.press(Qt::Key_Space);
        QCOMPARE(w.rows(), (QStringList{"+News 2", "(no group) 1", "+Sport 1", "Films 1"}));
        QCOMPARE(w.pane()->footer()->text(), QStringLiteral("3 ticked: fits the Velta, fits the TM260"));
        w.click("Sport"); // every service shown again
        w.prompts.confirmAnswers = {true};
        w.press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        w.waitForQueries();
        // The two are Loose and F1; the ticked groups hold N1, N2 and S1.
        QCOMPARE(w.prompts.texts(), QStringList{"Delete the 2 services outside the ticked groups ?"});
        QCOMPARE(w.names(), (QStringList{"N1", "S1", "N2"}));
        QTRY_COMPARE(w.rows(), (QStringList{"+News 2", "+Sport 1"}));
        w.press(Qt::Key_Z, Qt::ControlModifier);
        // The ticks outlive the delete, its undo and the redo after it.
        QTRY_COMPARE(w.rows(), (QStringList{"+News 2", "(no group) 1", "+Sport 1", "Films 1"}));
        w.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(w.rows(), (QStringList{"+News 2", "+Sport 1"}));

        const QByteArray file = w.saved("kept.m3u");
        // The kept entries are written just as they were read: S1 still has its tvg-id and its
        // #EXTGRP line.
        QCOMPARE(file, QByteArray("#EXTM3U\n"
                                  "#EXTINF:-1 group-title=\"News\",N1\nhttp://s/1\n"
                                  "#EXTINF:-1 tvg-id=\"s1\",S1\n#EXTGRP:Sport\nhttp://s/3\n"
                                  "#EXTINF:-1 group-title=\"News\",N2\nhttp://s/4\n"));
        w.open(w.path("kept.m3u"));
        // The same window opens the saved file, and the ticks still stand on the groups of those
        // names.
        QTRY_COMPARE(w.rows(), (QStringList{"+News 2", "+Sport 1"}));
    }

    // F2 in the pane renames in place; onto a name that exists, the two groups are one.
    void f2RenamesAGroupAndOntoAnExistingNameMerges()
    {
        Window w;
        w.press(Qt::Key_G, Qt::ControlModifier);
        QTRY_COMPARE(w.rows().size(), 4);
        w.rename("Films", "Cinema");
        QTRY_COMPARE(w.rows(), (QStringList{"News 2", "(no group) 1", "Sport 1", "Cinema 1"}));
        QCOMPARE(w.shownNames(), QStringList{"F1"}); // the group chosen under its new name

        w.rename("Sport", "News");
        // News had two services and gains S1, so it counts three, and the Sport row is gone.
        QTRY_COMPARE(w.rows(), (QStringList{"News 3", "(no group) 1", "Cinema 1"}));
        // One step for each rename: the merge is undone as a whole too.
        QCOMPARE(w.window->history().stack().count(), 2);

        const QByteArray file = w.saved("renamed.m3u");
        // The new name goes where the service had its group before, in the #EXTGRP line for S1 and
        // in group-title for F1.
        QVERIFY(file.contains("#EXTINF:-1 tvg-id=\"s1\",S1\n#EXTGRP:News\nhttp://s/3\n"));
        QVERIFY(file.contains("#EXTINF:-1 group-title=\"Cinema\",F1\n"));
        w.open(w.path("renamed.m3u"));
        QTRY_COMPARE(w.rows(), (QStringList{"News 3", "(no group) 1", "Cinema 1"}));
    }

    // A real drag of a group, with the mouse: its services move before the group it is dropped on.
    void draggingAGroupMovesItsServices()
    {
        Window w;
        w.press(Qt::Key_G, Qt::ControlModifier);
        QTRY_COMPARE(w.rows().size(), 4);
        // Onto the top edge of the first row: before it.
        dragWithMouse(w.view()->viewport(), w.centre("Films"),
                      w.view()->visualRect(w.rowNamed("News")).topLeft() + QPoint(20, 1));
        w.waitForQueries();
        // From N1, Loose, S1, N2, F1: Films goes first, and N2 also moves up beside N1, so the
        // News group now lies together.
        QTRY_COMPARE(w.names(), (QStringList{"F1", "N1", "N2", "Loose", "S1"}));
        // Waits until the drag object is gone, so that the clicks and keys below do not fall into
        // a drag still ending.
        QTRY_VERIFY(!w.view()->findChild<QDrag*>());
        QTRY_COMPARE(w.rows(), (QStringList{"Films 1", "News 2", "(no group) 1", "Sport 1"}));

        // The keys move the chosen group too: Sport up above the ungrouped.
        w.click("Sport");
        w.press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        w.waitForQueries();
        QTRY_COMPARE(w.rows(), (QStringList{"Films 1", "News 2", "Sport 1", "(no group) 1"}));
        w.click("Sport");
        QCOMPARE(w.names(), (QStringList{"F1", "N1", "N2", "S1", "Loose"}));
        // Two undos, one for the move by keys and one for the drag, give back the order of the
        // file.
        w.press(Qt::Key_Z, Qt::ControlModifier);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"N1", "Loose", "S1", "N2", "F1"}));
    }

    // Set group on selected rows, with the names offered; then the sort by group.
    void theSelectedServicesGetAGroupAndTheListSortsByGroup()
    {
        Window w;
        QTableView* grid = w.window->grid();
        // Row 1 is Loose, the one service without a group.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, ServiceList::ColName)).center());
        w.prompts.inputAnswers = {"Kids"};
        w.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        w.waitForQueries();
        QCOMPARE(w.prompts.texts(), QStringList{"KIVORA|Group of the 1 selected services "});
        QCOMPARE(w.list().group(1), QStringLiteral("Kids"));
        // An entry that named no group gets its new one as a group-title attribute.
        QVERIFY(w.saved("kids.m3u").contains("#EXTINF:-1 group-title=\"Kids\",Loose\nhttp://s/2\n"));
        grid->setFocus();
        w.press(Qt::Key_G, Qt::ControlModifier); // the pane follows the sort and its undo
        // Used twice, before the sort and after its undo. "(no group)" is missing because Loose
        // was its last service.
        const QStringList groups{"News 2", "Kids 1", "Sport 1", "Films 1"};
        QTRY_COMPARE(w.rows(), groups);
        grid->setFocus();
        w.press(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
        w.waitForQueries();
        // Groups come in the order of their names, Films, Kids, News, Sport, and N1 stays before
        // N2 inside News.
        QCOMPARE(w.names(), (QStringList{"F1", "Loose", "N1", "N2", "S1"}));
        QCOMPARE(w.rows(), (QStringList{"Films 1", "Kids 1", "News 2", "Sport 1"}));
        w.press(Qt::Key_Z, Qt::ControlModifier);
        // Compared without a retry: the pane must be right as soon as the undo key has been
        // handled.
        QCOMPARE(w.rows(), groups);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.list().group(1), QString());
        // Saved with the group, the list taken back before it is unsaved again.
        QCOMPARE(w.window->countsText(), QStringLiteral("5 services, 1 selected, unsaved"));
    }

    // Checks the text alone, without a window. The figures give the limits: 2,001 is 1 over, so
    // the first receiver takes 2,000, and 1,874 is 1,834 over, so the second takes 40. In admin
    // mode the second takes 5,000, as 6,000 is 1,000 over, and the first takes at least 6,000.
    void theFooterSetsTheTickedAgainstTheReceivers()
    {
        const struct
        {
            qint64 ticked;
            bool admin;
            const char* text;
        } cases[] = {
            {40, false, "40 ticked: fits the Velta, fits the TM260"},
            {1874, false, "1,874 ticked: fits the Velta, 1,834 over the TM260"},
            {2001, false, "2,001 ticked: 1 over the Velta, 1,961 over the TM260"},
            {6000, true, "6,000 ticked: fits the Velta, 1,000 over the TM260"},
        };
        for (const auto& c : cases)
            QCOMPARE(GroupsPane::budgetText(c.ticked, c.admin), QLatin1String(c.text));
    }
};

QTEST_MAIN(GroupsPaneTest)
#include "GroupsPaneTest.moc"
