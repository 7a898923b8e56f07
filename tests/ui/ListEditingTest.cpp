/*
 * Runs the editing commands on a window with a small known list and checks the names, the modified
 * flag, the messages and the undo history after each. ListHarness supplies a freshly read,
 * unmodified list with its first row selected; tests select rows, queue the answers to coming
 * questions in confirmAnswers, and then call a command or send keys. Sorting and the search for
 * duplicates finish later, so waitForQueries has to come before their results are checked. Undo,
 * the filter, the edit panel and the exit question share the same window and list, and several
 * tests cover how they act together.
 */
#include "EditCommands.h"
#include "EditPanel.h"
#include "FilterBar.h"
#include "GridSelection.h"
#include "LimitedLineEdit.h"
#include "ListBuilders.h"
#include "ListCommands.h"
#include "ListEdit.h"
#include "ListHistory.h"
#include "ServiceFilter.h"
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace {

// A window whose list holds the named services (stream URL "u:<name>"), unmodified.
struct ListHarness : WindowHarness
{
    // Reading through the document, not filling the list directly, is what leaves it unmodified
    // with an empty history. The selection follows the read because the row has to exist first.
    explicit ListHarness(const QStringList& names)
    {
        readServices(document(), namedServices(names));
        list().setSelectedRow(0);
    }
    EditCommands& edits() { return window->commands().edits(); }
    ListCommands& lists() { return window->commands().lists(); }
    ListHistory& history() { return window->history(); }
    void select(const std::vector<int>& rows) { window->selection().selectRows(rows); }
    QString undoText() { return window->action("actUndo")->text(); }
    QPushButton* panelButton(const char* name) { return window->findChild<QPushButton*>(name); }
    // Queues the file name for the dialog and then saves, which makes the present point of the
    // history the unmodified one.
    void save()
    {
        chooser.pick(path("saved.uiptv"));
        fileCommands().pop_veltaClick();
    }
};

} // namespace

class ListEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // Every change is one step: undone it restores the list and the unmodified state, redone
    // it makes the change again.
    void eachCommandIsOneStepThatUndoesAndRedoes_data()
    {
        QTest::addColumn<std::function<void(ListHarness&)>>("command");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("step");
        using H = ListHarness;
        const auto rows = [](std::vector<int> r) { return r; };
        // The rows start from b2, a1, A10, c, a1. Deleting row 1 removes the first a1 and leaves
        // the other at the end.
        QTest::newRow("delete one") << std::function([rows](H& h) {
            h.select(rows({1}));
            h.prompts.confirmAnswers = {true};
            h.edits().Butt_cancClick();
        }) << QStringList{"b2", "A10", "c", "a1"}
                                    << "Delete";
        QTest::newRow("delete several") << std::function([rows](H& h) {
            h.select(rows({0, 2, 4}));
            h.prompts.confirmAnswers = {true};
            h.edits().Butt_cancClick();
        }) << QStringList{"a1", "c"} << "Delete";
        // Rows 2 and 3 go up as one: the a1 above them ends up below the block, and A10 and c keep
        // their order.
        QTest::newRow("move a block up") << std::function([rows](H& h) {
            h.select(rows({2, 3}));
            h.edits().NxBu_upClick();
        }) << QStringList{"b2", "A10", "c", "a1", "a1"}
                                         << "Move Up";
        // Rows that don't touch each move on their own: b2 swaps with a1 and A10 swaps with c.
        QTest::newRow("move scattered rows down") << std::function([rows](H& h) {
            h.select(rows({0, 2}));
            h.edits().NxBu_downClick();
        }) << QStringList{"a1", "b2", "c", "A10", "a1"}
                                                  << "Move Down";
        QTest::newRow("upper case of several") << std::function([rows](H& h) {
            h.select(rows({0, 3}));
            h.edits().btnuppercaseClick();
        }) << QStringList{"B2", "a1", "A10", "C", "a1"}
                                               << "Upper Case";
        QTest::newRow("edit and save") << std::function([rows](H& h) {
            h.select(rows({3}));
            h.edits().Butt_modClick();
            h.window->findChild<LimitedLineEdit*>("NxEd_IPTV_name")->setText("d");
            h.panelButton("NxBu_IPTV_save")->click();
        }) << QStringList{"b2", "a1", "A10", "d", "a1"}
                                       << "Edit";
        // The suggested name carries the new row's number, so the sixth service becomes "Fake
        // Channel #6". It is saved here just as offered.
        QTest::newRow("add and save") << std::function([rows](H& h) {
            h.select(rows({4}));
            h.edits().Butt_insClick();
            h.panelButton("NxBu_IPTV_save")->click();
        }) << QStringList{"b2", "a1", "A10", "c", "a1", "Fake Channel #6"}
                                      << "Add";
        // Case does not count: A10 sorts between a1 and b2, while an order by character code would
        // put it first.
        QTest::newRow("sort A-Z") << std::function([](H& h) { h.lists().sortAscending(); })
                                  << QStringList{"a1", "a1", "A10", "b2", "c"} << "Sort A-Z";
        QTest::newRow("sort Z-A") << std::function([](H& h) { h.lists().sortDescending(); })
                                  << QStringList{"c", "b2", "A10", "a1", "a1"} << "Sort Z-A";
        // The first a1 stays and the later one, at row 4, goes.
        QTest::newRow("delete duplicates") << std::function([](H& h) {
            h.prompts.confirmAnswers = {true};
            h.lists().deleteDuplicates();
        }) << QStringList{"b2", "a1", "A10", "c"}
                                           << "Delete duplicates";
        // The drop position is a gap between rows, counted before the moved rows are taken out.
        // With five rows, 5 is the gap after the last one.
        QTest::newRow("drag a block to the end") << std::function([rows](H& h) {
            h.select(rows({0, 1}));
            h.lists().moveDropped(5);
        }) << QStringList{"A10", "c", "a1", "b2", "a1"}
                                                 << "Move";
        // Rows dragged from separate places arrive next to each other, in the order they had in
        // the list.
        QTest::newRow("drag scattered rows to the top") << std::function([rows](H& h) {
            h.select(rows({2, 4}));
            h.lists().moveDropped(0);
        }) << QStringList{"A10", "a1", "b2", "a1", "c"} << "Move";
    }
    void eachCommandIsOneStepThatUndoesAndRedoes()
    {
        QFETCH(std::function<void(ListHarness&)>, command);
        QFETCH(QStringList, after);
        QFETCH(QString, step);
        const QStringList before{"b2", "a1", "A10", "c", "a1"};
        ListHarness h(before);
        command(h);
        // Sorts and duplicate searches bring their change only while this wait runs; without it
        // the list would be compared too early.
        h.waitForQueries();
        QCOMPARE(h.names(), after);
        QVERIFY(h.document().ListModified());
        // However many rows it touches, the command leaves one entry to undo.
        QCOMPARE(h.history().stack().count(), 1);
        QCOMPARE(h.undoText(), "Undo " + step);

        h.window->action("actUndo")->trigger();
        QCOMPARE(h.names(), before);
        QVERIFY(!h.document().ListModified()); // back where the list was read
        QCOMPARE(h.window->action("actRedo")->text(), "Redo " + step);

        h.window->action("actRedo")->trigger();
        QCOMPARE(h.names(), after);
        QVERIFY(h.document().ListModified());
    }

    void undoAndRedoKeys()
    {
        ListHarness h({"a", "b"});
        const QList<QKeySequence> undo{QKeySequence(Qt::CTRL | Qt::Key_Z)};
        const QList<QKeySequence> redo{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)};
        QCOMPARE(h.window->action("actUndo")->shortcuts(), undo);
        QCOMPARE(h.window->action("actRedo")->shortcuts(), redo);
        QVERIFY(h.window->grid()->actions().contains(h.window->action("actUndo")));
        // The read in the harness is no step, so there is nothing to undo yet.
        QVERIFY(!h.window->action("actUndo")->isEnabled());
        // Row 0 is selected from the start, so this turns a, b into b, a.
        h.edits().NxBu_downClick();
        QVERIFY(h.window->action("actUndo")->isEnabled());
        // Not while the edit panel is open.
        h.edits().Butt_modClick();
        h.window->action("actUndo")->trigger();
        // The order is unchanged, so the undo had no effect with the panel open.
        QCOMPARE(h.names(), (QStringList{"b", "a"}));
    }

    void deletingSeveralRowsAsksOnceWithTheCount()
    {
        ListHarness h({"a", "b", "c", "d"});
        h.select({1, 3});
        // With no answer queued, the prompts answer No.
        h.edits().Butt_cancClick(); // No
        QCOMPARE(h.prompts.texts(), QStringList{"Are you sure to delete the 2 selected IPTV services ? "});
        QCOMPARE(h.names(), (QStringList{"a", "b", "c", "d"}));
        h.prompts.confirmAnswers = {true};
        h.edits().Butt_cancClick();
        QCOMPARE(h.names(), (QStringList{"a", "c"}));
        QCOMPARE(h.list().SelectedRow(), 1); // the row that took the first one's place
    }

    // Having a current row is not enough to act on: edit and delete each give their message and
    // ask nothing, and the upper-case command does nothing without a word.
    void withNoRowSelectedCommandsHaveNothingToActOn()
    {
        ListHarness h({"a", "b"});
        // A Ctrl+click on the selected row leaves the focus there and no row selected.
        QTableView* grid = h.window->grid();
        // The harness selected row 0, so a Ctrl+click on one of its cells takes the row out of the
        // selection.
        const QRect cell = grid->visualRect(grid->model()->index(0, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        QVERIFY(h.window->selectedRows().empty());
        h.edits().Butt_modClick();
        h.edits().Butt_cancClick();
        h.edits().btnuppercaseClick();
        QCOMPARE(h.prompts.texts(), (QStringList{"Any service to edit", "Any services to delete"}));
        QCOMPARE(h.names(), (QStringList{"a", "b"}));
        QVERIFY(!h.document().ListModified());
    }

    // The save falls between two moves of the same row, which would otherwise join into one step.
    // They have to stay apart here, or a single undo would jump past the saved state and never
    // find the list unmodified.
    void undoingToTheSavedStateClearsTheFlag()
    {
        ListHarness h({"a", "b", "c"});
        h.select({0});
        h.edits().NxBu_downClick();
        h.save();
        h.edits().NxBu_downClick();
        QVERIFY(h.document().ListModified());
        h.lists().undo();
        QVERIFY(!h.document().ListModified());
        h.lists().undo();
        QVERIFY(h.document().ListModified()); // before the save
        h.lists().redo();
        QVERIFY(!h.document().ListModified());
    }

    // A step that keeps the flag (a Sync, Cancel of a nameless service's edit) taken back
    // returns to the list as it was opened, whatever the step: Exit then asks nothing.
    void undoingAStepThatKeptTheFlagLeavesNothingToAskOnExit_data()
    {
        // Each entry changes the list while leaving it marked unmodified. The grid is passed in so
        // that the keys go where the user's would.
        QTest::addColumn<std::function<void(WindowHarness&, QWidget * grid)>>("keep");
        QTest::addColumn<QStringList>("kept");
        // Sync updates a and adds x. The nameless row stays between them.
        QTest::newRow("sync") << std::function([](WindowHarness& h, QWidget* grid) {
            const QByteArray more = "#EXTM3U\n#EXTINF:-1,a\nhttp://new/a\n#EXTINF:-1,x\nhttp://x\n";
            h.chooser.pick(h.writeFile("more.m3u", more), 2);
            QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        }) << QStringList{"a", "", "x"};
        // Down reaches the nameless row 1 and Return opens its edit. Escape, sent to the field
        // that has the focus by then, cancels and takes the nameless service out of the list.
        QTest::newRow("cancel of a nameless service") << std::function([](WindowHarness&, QWidget* grid) {
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }) << QStringList{"a"};
    }
    void undoingAStepThatKeptTheFlagLeavesNothingToAskOnExit()
    {
        QFETCH(std::function<void(WindowHarness&, QWidget*)>, keep);
        QFETCH(QStringList, kept);
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QWidget* grid = h.window->grid();
        grid->setFocus();
        // Nothing follows the comma in the second entry, so that service is read with an empty
        // name.
        const QByteArray opened = "#EXTM3U\n#EXTINF:-1,a\nhttp://a\n#EXTINF:-1,\nhttp://nameless\n";
        h.chooser.pick(h.writeFile("opened.m3u", opened), 2);
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier);
        // A full copy, as names alone would not show that undoing the sync brings back the old
        // address of a.
        const std::vector<Service> services = h.list().services();
        QCOMPARE(h.names(), (QStringList{"a", ""}));

        keep(h, grid);
        QCOMPARE(h.names(), kept);
        // The list now differs from the file, yet the flag is still clear; that is the situation
        // the undo below starts from.
        QVERIFY(!h.document().ListModified());
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.list().services(), services);
        QVERIFY(!h.document().ListModified());

        // Earlier commands may have shown messages; what counts from here on is what Exit asks.
        h.prompts.clear();
        QTest::keyClick(grid, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!h.window->isVisible());
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void aReadStartsTheHistoryAndASyncIsOneStepThatKeepsTheFlag()
    {
        ListHarness h({"a", "b"});
        h.select({0});
        h.edits().btnuppercaseClick();
        QVERIFY(h.history().stack().canUndo());

        QByteArray m3u = "#EXTM3U\n#EXTINF:-1,b\nhttp://new/b\n#EXTINF:-1,x\nhttp://x\n";
        const QString file = h.writeFile("more.m3u", m3u);
        // Saving after the upper-case step makes A, b the unmodified state that undoing the sync
        // must return to.
        h.save();
        h.chooser.pick(file, 2);
        h.fileCommands().btnsyncClick();
        QCOMPARE(h.names(), (QStringList{"A", "b", "x"}));
        QVERIFY(!h.document().ListModified()); // a merge changes no flag
        QCOMPARE(h.undoText(), QStringLiteral("Undo Sync"));
        h.lists().undo();
        QCOMPARE(h.names(), (QStringList{"A", "b"}));
        // The undo puts back the address the sync had overwritten, besides removing the added row.
        QCOMPARE(h.list().at(1).url, QStringLiteral("u:b"));
        QVERIFY(!h.document().ListModified()); // back where it was saved
        h.lists().redo();
        QCOMPARE(h.names(), (QStringList{"A", "b", "x"}));
        QCOMPARE(h.list().at(1).url, QStringLiteral("http://new/b"));

        h.save();
        h.chooser.pick(file, 2);
        // Open replaces the list, so the steps made on the old one are dropped. Compare the sync
        // above, which was added to the history.
        h.fileCommands().NxBu_openClick();
        QCOMPARE(h.names(), (QStringList{"b", "x"}));
        QVERIFY(!h.history().stack().canUndo());
        QVERIFY(!h.document().ListModified());
    }

    // A hundred presses of Ctrl+Down are one step; moved back where they stood, none.
    void repeatedMovesOfTheSameRowsAreOneStep_data()
    {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QStringList>("afterTwoDown");
        QTest::newRow("a block") << std::vector<int>{0, 1} << QStringList{"c", "d", "a", "b", "e"};
        // The first press gives b, a, d, c, e. The selection goes along with the moved rows, so
        // the second press moves rows 1 and 3 and gives b, d, a, e, c.
        QTest::newRow("scattered rows") << std::vector<int>{0, 2} << QStringList{"b", "d", "a", "e", "c"};
    }
    void repeatedMovesOfTheSameRowsAreOneStep()
    {
        QFETCH(std::vector<int>, rows);
        QFETCH(QStringList, afterTwoDown);
        const QStringList before{"a", "b", "c", "d", "e"};
        ListHarness h(before);
        h.select(rows);
        h.edits().NxBu_downClick();
        h.edits().NxBu_downClick();
        QCOMPARE(h.names(), afterTwoDown);
        QCOMPARE(h.history().stack().count(), 1);
        QCOMPARE(h.undoText(), QStringLiteral("Undo Move Down"));
        h.lists().undo();
        QCOMPARE(h.names(), before);
        // Undo restores the selection too, so the same rows can be moved again straight away.
        QCOMPARE(h.window->selectedRows(), rows);

        h.lists().redo();
        // Joins the redone step, leaving a net move of one row down. As the step now mixes
        // directions, its text is plain "Move".
        h.edits().NxBu_upClick();
        QCOMPARE(h.history().stack().count(), 1);
        QCOMPARE(h.undoText(), QStringLiteral("Undo Move"));
        // The rows are back where they began, so the joined step has no effect left and is
        // removed, which also makes the list unmodified again.
        h.edits().NxBu_upClick();
        QCOMPARE(h.names(), before);
        QCOMPARE(h.history().stack().count(), 0);
        QVERIFY(!h.document().ListModified());

        // A sort between two moves keeps them apart.
        h.edits().NxBu_downClick();
        h.lists().sortAscending();
        h.waitForQueries();
        h.edits().NxBu_downClick();
        // Move, sort and move: the second move can't join the first across the sort.
        QCOMPARE(h.history().stack().count(), 3);
    }

    // A change made outside the history (as a tool without one makes it) leaves the steps
    // naming rows that are gone, or rows that hold other services: taking one back starts the
    // history afresh, list untouched.
    void aStepThatNoLongerFitsStartsTheHistoryAfresh_data()
    {
        // Both changes go through ListEdit straight to the list, so the history learns nothing of
        // them. After the descending sort the list is c, b, a; one loses c, the other has z in its
        // place.
        QTest::addColumn<std::function<void(ServiceList&)>>("outside");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("a row gone") << std::function([](ServiceList& list) {
            ListEdit(list).takeServices({0});
        }) << QStringList{"b", "a"};
        QTest::newRow("a row renamed") << std::function([](ServiceList& list) {
            ListEdit(list).setServices(StoredServices::single(0, Service{"z", "u:z", {}, false}));
        }) << QStringList{"z", "b", "a"};
    }
    void aStepThatNoLongerFitsStartsTheHistoryAfresh()
    {
        QFETCH(std::function<void(ServiceList&)>, outside);
        QFETCH(QStringList, left);
        ListHarness h({"a", "b", "c"});
        h.lists().sortDescending();
        h.waitForQueries();
        outside(h.list());
        // The recorded sort no longer fits the rows it names. The undo must neither apply it in
        // part nor touch the list, but drop the history.
        h.lists().undo();
        QCOMPARE(h.names(), left);
        QVERIFY(!h.history().stack().canUndo());
        QVERIFY(!h.history().stack().canRedo());
        // With the history gone no step leads back to the list as it was read, so it stays marked
        // as modified.
        QVERIFY(h.document().ListModified());
    }

    // A step made after such a change starts the history afresh: the steps before it, which
    // the change left naming other services, are gone.
    void aStepAfterAChangePastTheHistoryStartsItAfresh()
    {
        ListHarness h({"a", "b", "c"});
        h.lists().sortDescending();
        h.waitForQueries();
        ListEdit(h.list()).setServices(StoredServices::single(0, Service{"z", "u:z", {}, false}));
        h.select({0});
        h.edits().NxBu_downClick();
        // The move alone: the sort before it was dropped when this step was made.
        QCOMPARE(h.history().stack().count(), 1);
        h.lists().undo();
        // Has nothing left to take back. The first undo returned z to row 0, and the list keeps
        // the outside change, so it remains modified.
        h.lists().undo();
        QCOMPARE(h.names(), (QStringList{"z", "b", "a"}));
        QVERIFY(h.document().ListModified());
    }

    void historyIsCapped()
    {
        ListHarness h({"a", "b"});
        h.select({0});
        // Upper and lower case alternate so that each round really changes the name and makes a
        // step. The ten rounds beyond the limit must push out older steps and not add to the
        // count.
        for (int i = 0; i < ListHistory::StepLimit + 10; ++i)
            i % 2 ? h.edits().btnlowercaseClick() : h.edits().btnuppercaseClick();
        QCOMPARE(h.history().stack().count(), ListHistory::StepLimit);
        QVERIFY(h.history().bytes() <= ListHistory::ByteLimit);
    }

    void filterShowsMatchingRowsWithTheirListNumbers()
    {
        std::vector<Service> services = namedServices({"Sport 1", "News", "Movies", "sport 2"});
        // Movies matches by its address alone, and in capitals, so the filter is shown to search
        // the address as well as the name, whatever the case.
        services[2].url = "http://SPORT/x";
        ListHarness h({});
        readServices(h.document(), services);
        h.window->action("actFilter")->trigger();
        FilterBar* bar = h.window->filterBar();
        QVERIFY(bar->isVisibleTo(h.window.get()));
        QTest::keyClicks(bar->edit(), "spo");
        // The grid's model holds just the rows that pass the filter, so its row 1 is list row 2.
        // The number column still tells the place in the whole list: 1, 3 and 4.
        QAbstractItemModel* shown = h.window->grid()->model();
        QCOMPARE(shown->rowCount(), 3);
        QStringList numbers;
        for (int r = 0; r < shown->rowCount(); ++r)
            numbers << shown->index(r, ServiceList::ColNo).data().toString();
        QCOMPARE(numbers, (QStringList{"1", "3", "4"}));

        // Commands act on the visible selected rows only.
        h.window->grid()->selectAll();
        // The selection is given in list rows, not grid rows, so commands reach the right services
        // while the list is filtered.
        QCOMPARE(h.window->selectedRows(), (std::vector<int>{0, 2, 3}));
        h.prompts.confirmAnswers = {true};
        h.edits().Butt_cancClick();
        QCOMPARE(h.names(), (QStringList{"News"}));
        QCOMPARE(shown->rowCount(), 0);
        h.lists().undo();
        // The filter is still on when the rows return, so News stays hidden until Escape closes
        // the bar and clears the text.
        QCOMPARE(shown->rowCount(), 3);

        QTest::keyClick(bar->edit(), Qt::Key_Escape);
        QVERIFY(!bar->isVisibleTo(h.window.get()));
        QCOMPARE(h.window->filter().text(), QString());
        QCOMPARE(shown->rowCount(), 4);
    }

    // The new service's name does not contain "beta", yet it has to stay visible, or it would
    // vanish as soon as it was added.
    void rowsAddedWhileFilteringStayShown()
    {
        ListHarness h({"alpha", "beta"});
        h.window->filter().setText("beta");
        h.window->grid()->selectAll();
        h.edits().Butt_insClick();
        QCOMPARE(h.window->grid()->model()->rowCount(), 2);
        h.panelButton("NxBu_IPTV_save")->click();
        QCOMPARE(h.names(), (QStringList{"alpha", "beta", "Fake Channel #3"}));
        // The second shown row is the third of the list, as alpha is still hidden.
        QCOMPARE(h.window->grid()->model()->index(1, ServiceList::ColNo).data().toInt(), 3);
    }

    void findDuplicatesSelectsThemAndTellsTheCount()
    {
        // " bbc " repeats BBC once case and outer spaces are ignored, and news shares the address
        // of arte. Only the later one of each pair is selected, so rows 2 and 3.
        std::vector<Service> services = namedServices({"BBC", "arte", " bbc ", "news"});
        services[3].url = "u:arte";
        ListHarness h({});
        readServices(h.document(), services);
        h.lists().findDuplicates();
        h.waitForQueries();
        QCOMPARE(h.window->selectedRows(), (std::vector<int>{2, 3}));
        QCOMPARE(h.prompts.texts(), QStringList{"Duplicate services found : 2"});
        QVERIFY(!h.document().ListModified());
        h.prompts.clear();
        // The same two rows are offered for deletion; declining leaves all four.
        h.lists().deleteDuplicates(); // No
        h.waitForQueries();
        QCOMPARE(h.prompts.texts(), QStringList{"Delete the 2 duplicate services ?"});
        QCOMPARE(h.list().RowCount(), 4);
        // With nothing repeated there is a plain message and no question to answer.
        ListHarness unique({"a", "b"});
        unique.lists().deleteDuplicates();
        unique.waitForQueries();
        QCOMPARE(unique.prompts.texts(), QStringList{"No duplicate services found"});
    }

    void panelKeysSaveAndCancelAsItsButtons()
    {
        ListHarness h({"a", "b"});
        h.select({0});
        h.edits().Butt_modClick();
        auto* name = h.window->findChild<LimitedLineEdit*>("NxEd_IPTV_name");
        name->setText("z");
        // The changed name makes Escape ask first. No answer is queued, which counts as No, and
        // the edit goes on with the text as typed.
        QTest::keyClick(name, Qt::Key_Escape); // No: stays open
        QCOMPARE(h.prompts.texts(), QStringList{"All changes will be loose, proceed anyway ? "});
        QVERIFY(!h.window->findChild<EditPanel*>("NxHp_edit")->isHidden());
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(h.window->findChild<EditPanel*>("NxHp_edit")->isHidden());
        QCOMPARE(h.names(), (QStringList{"z", "b"}));

        h.edits().Butt_modClick();
        name->clear();
        // An empty name can't be saved, so the message appears and the panel stays open for the
        // Escape that follows.
        QTest::keyClick(name, Qt::Key_Enter); // the keypad's Enter: refused like the button
        QCOMPARE(h.prompts.texts().last(), QStringLiteral("Error in field #IPTV service name#"));
        h.prompts.confirmAnswers = {true};
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(h.window->findChild<EditPanel*>("NxHp_edit")->isHidden());
        // The cleared name was discarded with the panel, and z from the earlier save remains.
        QCOMPARE(h.names(), (QStringList{"z", "b"}));
    }

    // The question depends on the modified flag, and the window closes unless it is answered No.
    // In the unmodified row the answer is never asked for.
    void closingAModifiedWindowAsksTheExitQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("unmodified") << false << false << true;
        QTest::newRow("modified, No") << true << false << false;
        QTest::newRow("modified, Yes") << true << true << true;
    }
    void closingAModifiedWindowAsksTheExitQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(bool, answer);
        QFETCH(bool, closed);
        ListHarness h({"a"});
        // A window that was never shown would count as not visible, and the check after close()
        // would then prove nothing.
        h.window->show();
        if (modified) h.makeUnsavedChange();
        h.prompts.confirmAnswers = {answer};
        h.window->close(); // as the window manager closes it
        QCOMPARE(h.window->isVisible(), !closed);
        QCOMPARE(h.prompts.texts(),
                 modified ? QStringList{"Current services will be loose, exit anyway ?"} : QStringList{});
    }
};

QTEST_MAIN(ListEditingTest)
#include "ListEditingTest.moc"
