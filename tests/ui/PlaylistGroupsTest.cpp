/*
 * Loads a small playlist into a shown main window and works it with mouse and keys as a user
 * would. The Window helper does the loading, the clicks in the header's menu and the export, so a
 * test can compare the whole exported playlist before and after a change. Every test builds its
 * own Window and counts on the rows being in file order. The menu runs an event loop of its own,
 * so the click on it is queued on a timer first, and the effect of the filter is waited for.
 */
#include "FilterBar.h"
#include "ListFormat.h"
#include "WindowHarness.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

// A provider's playlist in the window: its groups are found with the filter and shown on
// demand, and every change of the window keeps the extras of the services it touches.

namespace {

// Each entry stands for a case: One has its group in group-title, Two gets it from an #EXTGRP line
// and has a player option as well, Three has no extras. They become rows 0, 1 and 2.
const QByteArray kPlaylist = "#EXTM3U x-tvg-url=\"http://g.example/e.xml\"\n"
                             "#EXTINF:-1 tvg-id=\"one\" tvg-name=\"One\" group-title=\"News\",One\n"
                             "http://s/1\n"
                             "#EXTINF:-1 tvg-id=\"two\",Two\n"
                             "#EXTGRP:Sport\n"
                             "#EXTVLCOPT:http-referrer=http://r/\n"
                             "http://s/2\n"
                             "#EXTINF:-1,Three\n"
                             "http://s/3\n";

struct Window : WindowHarness
{
    Window()
    {
        // The file is chosen in advance, since the open shortcut below asks the chooser at once.
        chooser.pick(writeFile("in.m3u", kPlaylist), 2);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The shortcut is sent to the grid, so the window must be active and the grid focused
        // first.
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_O, Qt::ControlModifier);
        // Drops the messages of the load, so a test sees only the boxes it causes itself.
        prompts.clear();
    }
    QTableView* grid() const { return window->grid(); }
    // Reads the grid's model and not the list behind it, so rows taken out by the filter are left
    // out here as well.
    QStringList shownNames() const
    {
        QStringList names;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            names << grid()->model()->index(r, ServiceList::ColName).data().toString();
        return names;
    }
    // The playlist the window exports, as a player gets it.
    QByteArray exported()
    {
        const QString out = path("out.m3u");
        // Each call writes the same file again, so two exports are compared by their returned
        // bytes and not by their paths.
        document().save(out, *ListFormats::bySaveName("m3u"), false);
        return readFile(out);
    }
    // Right-clicks the grid's header and picks an item of its menu: the group column, then
    // the Groups pane.
    void pickFromHeaderMenu(int item)
    {
        QHeaderView* header = grid()->horizontalHeader();
        // Set at the very end of the timer's code. A check that fails in there leaves only the
        // lambda, so the wait at the bottom is what tells whether the item was really clicked.
        bool picked = false;
        QTimer::singleShot(0, [&picked, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Group"));
            QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Groups pane"));
            // A click in the middle of the item both triggers it and closes the menu, which lets
            // the sendEvent() below return.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[item]).center());
            picked = true;
        });
        // What the platform sends for a right click on the header.
        const QPoint at(header->sectionViewportPosition(ServiceList::ColName) + 5, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
        // QtTest's simulated press does not bring a context menu event with it, so one is sent by
        // hand. It carries the point both in the header's coordinates and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at);
        QTRY_VERIFY(picked);
    }
    void toggleGroupColumn() { pickFromHeaderMenu(0); }
};

} // namespace

class PlaylistGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void theGroupColumnIsHiddenUntilTheHeaderMenuShowsIt()
    {
        Window w;
        QCOMPARE(w.list().RowCount(), 3);
        QVERIFY(w.grid()->isColumnHidden(ServiceList::ColGroup));
        // All the columns up to ColAdult are visible, so the group column is the one that starts
        // hidden.
        for (int c = 0; c <= ServiceList::ColAdult; ++c)
            QVERIFY(!w.grid()->isColumnHidden(c));
        w.toggleGroupColumn();
        QVERIFY(!w.grid()->isColumnHidden(ServiceList::ColGroup));
        const QAbstractItemModel* model = w.grid()->model();
        QCOMPARE(model->headerData(ServiceList::ColGroup, Qt::Horizontal).toString(),
                 QStringLiteral("Group"));
        QCOMPARE(model->index(0, ServiceList::ColGroup).data().toString(), QStringLiteral("News"));
        QCOMPARE(model->index(1, ServiceList::ColGroup).data().toString(), QStringLiteral("Sport"));
        // An entry without a group shows an empty cell and does not take over the group of the
        // entry above it.
        QCOMPARE(model->index(2, ServiceList::ColGroup).data().toString(), QString());
        QCOMPARE(model->index(1, ServiceList::ColName).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Group: Sport"));
        // A null value and not an empty text: the view then has no tooltip to show.
        QVERIFY(model->index(2, ServiceList::ColName).data(Qt::ToolTipRole).isNull());
        // The same menu item switches both ways.
        w.toggleGroupColumn();
        QVERIFY(w.grid()->isColumnHidden(ServiceList::ColGroup));
    }

    void theHeaderMenuShowsAndHidesTheGroupsPane()
    {
        Window w;
        QWidget* pane = w.window->findChild<QWidget*>(QStringLiteral("GroupsPane"));
        // isHidden() asks whether the pane itself was hidden and does not depend on the state of
        // its parents.
        QVERIFY(pane->isHidden());
        w.pickFromHeaderMenu(1);
        QVERIFY(!pane->isHidden());
        w.pickFromHeaderMenu(1);
        QVERIFY(pane->isHidden());
    }

    void theFilterFindsAGroup()
    {
        Window w;
        QTest::keyClick(w.grid(), Qt::Key_L, Qt::ControlModifier);
        // Ctrl+L has moved the focus to the filter, so the keys go to whatever widget has it now.
        // "spo" is in none of the names; it matches only the group Sport of entry Two, and case
        // does not matter.
        QTest::keyClicks(QApplication::focusWidget(), "spo");
        QTRY_COMPARE(w.shownNames(), QStringList{"Two"});
        // Escape empties the filter, and all three rows come back in their old order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(w.shownNames(), (QStringList{"One", "Two", "Three"}));
    }

    // F2, a new name, Enter: the entry keeps its guide id, group and options, and tvg-name
    // stays what the provider wrote. Undo gives the old name back with them.
    void anEditKeepsTheExtrasAndUndoBringsThemBack()
    {
        Window w;
        const QByteArray before = w.exported();
        // Makes the name cell of row 0 the current one, which is the cell F2 opens for editing.
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {},
                          w.grid()->visualRect(w.grid()->model()->index(0, ServiceList::ColName)).center());
        QTest::keyClick(w.grid(), Qt::Key_F2);
        // Selects the old name, so that the typed one replaces it whatever the editor had
        // selected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "One HD");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w.exported().contains(
            "#EXTINF:-1 tvg-id=\"one\" tvg-name=\"One\" group-title=\"News\",One HD\n"));
        QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
        // The whole file is compared, so the undo must also leave the other two entries as they
        // were.
        QCOMPARE(w.exported(), before);
    }

    // A Sync from a playlist brings new extras; undo restores the old ones. Both tell the
    // grid that the service's group cell changed, so a shown group column shows the change.
    void aSyncBringsExtrasAndUndoRestoresThem()
    {
        Window w;
        const QByteArray before = w.exported();
        // The address differs from the one in the list and only the name Three is the same, so the
        // match is by name: row 2 gets the new address and the group Films.
        w.chooser.pick(
            w.writeFile("sync.m3u", "#EXTM3U\n#EXTINF:-1 group-title=\"Films\",Three\nhttp://s/3b\n"), 2);
        QTest::keyClick(w.grid(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.list().group(2), QStringLiteral("Films"));
        QVERIFY(w.exported().contains("#EXTINF:-1 group-title=\"Films\",Three\nhttp://s/3b\n"));
        // Connected after the sync, so it records only what undo and redo announce.
        QSignalSpy changed(w.grid()->model(), &QAbstractItemModel::dataChanged);
        // The signal names a rectangle of cells, and the group cell of row 2 may be anywhere
        // inside it. A signal for row 2 that ends at the name column does not count, while one
        // that spans the whole row does.
        const auto groupCellAnnounced = [&changed] {
            for (const QList<QVariant>& signal : changed) {
                const auto topLeft = signal[0].value<QModelIndex>(),
                           bottomRight = signal[1].value<QModelIndex>();
                if (topLeft.row() <= 2 && bottomRight.row() >= 2 &&
                    topLeft.column() <= ServiceList::ColGroup &&
                    bottomRight.column() >= ServiceList::ColGroup)
                    return true;
            }
            return false;
        };
        QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.exported(), before);
        QVERIFY(groupCellAnnounced());
        // Without this the signal of the undo would satisfy the check for the redo.
        changed.clear();
        QTest::keyClick(w.grid(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.list().group(2), QStringLiteral("Films"));
        QVERIFY(groupCellAnnounced());
    }
};

QTEST_MAIN(PlaylistGroupsTest)
#include "PlaylistGroupsTest.moc"
