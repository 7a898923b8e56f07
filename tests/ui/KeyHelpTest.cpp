/*
 * Drives a shown main window with simulated key presses and compares the result with what the user
 * would see. One test matches the F1 table, row by row, against a fixed list of actions; another
 * fires the toolbar shortcuts and walks the buttons from the keyboard; the last asks for help
 * while the edit panel is open. Each test builds its own window and waits until it is active
 * before typing, because shortcuts and the application's focus widget depend on an active window.
 */
#include "KeyHelp.h"
#include "EditCommands.h"
#include "EditorCommands.h"
#include "ShownWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>

using Shown = ShownWindow;

class KeyHelpTest : public QObject
{
    Q_OBJECT

    static QTableWidget* shownTable(TForm_Main& w)
    {
        // Null stands for no help window, a hidden one, or more than one, so a caller's check for
        // a table also catches a second window made by mistake.
        const QList<KeyHelp*> helps = w.findChildren<KeyHelp*>();
        if (helps.size() != 1 || !helps[0]->isVisible()) return nullptr;
        return helps[0]->findChild<QTableWidget*>(QStringLiteral("keys"));
    }

private slots:
    void f1ListsEveryButtonWithItsHintKeysAndPurpose()
    {
        auto shown = std::make_unique<Shown>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        QTableWidget* table = shownTable(w);
        QVERIFY(table);

        // Position matters: table row r is compared with entry r, so a new command needs its entry
        // at the place where the help shows it.
        struct Row
        {
            const char* action;
            const char* hint;
            const char* keys;
        };
        // The toolbar left to right, then the keys that have no button.
        const Row rows[] = {
            {"btnopen", "Open file", "Ctrl+O"},
            {"btnsync", "Syncronize", "Ctrl+Shift+O"},
            {"btndownload", "Download", "Ctrl+R"},
            {"btnsave", "Save file", "Ctrl+S"},
            {"btnadd", "Add service", "Ins"},
            {"btnedit", "Edit service", "Enter or Return or F2"},
            {"btndel", "Delete service", "Del"},
            {"btnup", "Move Row Up", "Ctrl+Up"},
            {"btndown", "Move Row Down", "Ctrl+Down"},
            {"btncapitalize", "Capitalize", "Ctrl+Shift+C"},
            {"btnuppercase", "Upper Case", "Ctrl+Shift+U"},
            {"btnlowercase", "Lower Case", "Ctrl+Shift+L"},
            {"btnsearch", "Search", "Ctrl+F"},
            {"btnplay", "Play", "Ctrl+P"},
            {"BtnOpt", "Option", "Ctrl+,"},
            {"btninfo", "Info", "Ctrl+I"},
            {"ToolButton6", "Exit", "Ctrl+Q"},
            {"actCheckStreams", "Check streams", "Ctrl+K"},
            {"actOpenUrl", "Open URL", "Ctrl+U"},
            {"actSyncUrl", "Sync URL", "Ctrl+Alt+U"},
            {"actUndo", "Undo", "Ctrl+Z"},
            {"actRedo", "Redo", "Ctrl+Shift+Z or Ctrl+Y"},
            {"actSortAscending", "Sort by name A-Z", "Ctrl+Alt+A"},
            {"actSortDescending", "Sort by name Z-A", "Ctrl+Alt+Z"},
            {"actFindDuplicates", "Find duplicates", "Ctrl+D"},
            {"actDeleteDuplicates", "Delete duplicates", "Ctrl+Shift+D"},
            {"actLatinNames", "Latin names", "Ctrl+Shift+T"},
            {"actFindHeaders", "Find header entries", "Ctrl+H"},
            {"actFilter", "Filter", "Ctrl+L"},
            {"actRecentFiles", "Recent files", "Ctrl+Shift+E"},
            {"actSendToReceiver", "Send to receiver", "Ctrl+Shift+R"},
            {"actSetGroup", "Set group", "Ctrl+Shift+G"},
            {"actSortByGroup", "Sort by group", "Ctrl+Alt+G"},
            {"actKeepTickedGroups", "Keep ticked groups", "Ctrl+Shift+K"},
            {"actRenameGroup", "Rename group", "Ctrl+Shift+N"},
            {"actGroupUp", "Move group up", "Ctrl+Shift+Up"},
            {"actGroupDown", "Move group down", "Ctrl+Shift+Down"},
            {"actKeyHelp", "Help", "F1"},
            {"actToolbarFocus", "Toolbar", "F10"},
            {"actGroupsPane", "Groups pane", "Ctrl+G"},
        };
        // Must come before the loop, which indexes rows by the table's row count. QCOMPARE leaves
        // the test on a mismatch, so a longer table can't make the loop read past the array.
        QCOMPARE(table->rowCount(), int(std::size(rows)));
        for (int r = 0; r < table->rowCount(); ++r) {
            const Row& row = rows[r];
            // The first cell carries the action's object name under Qt::UserRole, which ties the
            // row to an action whatever text is shown.
            QCOMPARE(table->item(r, 0)->data(Qt::UserRole).toString(), QLatin1String(row.action));
            QCOMPARE(table->item(r, 0)->text(), QLatin1String(row.hint));
            QCOMPARE(table->item(r, 1)->text(), QLatin1String(row.keys));
            // The wording of the purpose is left open; the row just has to have one.
            QVERIFY2(!table->item(r, 2)->text().isEmpty(), row.action);
            QAction* action = w.findChild<QAction*>(QLatin1String(row.action));
            QVERIFY(action);
            // A button shows the same hint and icon as in the help.
            if (w.toolbar()->actions().contains(action)) {
                // A prefix is enough, as the tool tip may go on after the hint.
                QVERIFY(action->toolTip().startsWith(QLatin1String(row.hint)));
                QVERIFY(!table->item(r, 0)->icon().isNull());
            }
        }

        // F1 again brings back the same window.
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(w.findChildren<KeyHelp*>().size(), 1);

        // The count of one checked above means findChild has a window to return here.
        const QString about = w.findChild<KeyHelp*>()->findChild<QLabel*>(QStringLiteral("about"))->text();
        // The space in "Qt " matters: without it the text "QtKeychain" alone would satisfy the
        // search for Qt.
        for (const char* part : {"Kivora 2.2", "GPL-3.0-or-later", "Qt ", "libcurl ", "QtKeychain", "libvlc"})
            QVERIFY2(about.contains(QLatin1String(part)), part);
    }

    // Each button's keys, typed on the window, press that button and no other; the toolbar
    // itself is reached with F10, walked round with Tab and Shift+Tab, and left with Esc.
    void everyButtonHasKeysAndTheToolbarTakesTheKeyboard()
    {
        auto shown = std::make_unique<Shown>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QList<QAction*> buttons = w.toolbar()->actions();
        // Works on a copy of the toolbar's list. Actions without an object name are dropped, as
        // the checks below identify a button by that name.
        buttons.removeIf([](const QAction* a) { return a->objectName().isEmpty(); });
        QString pressed;
        for (QAction* a : buttons) {
            // Only which button went off counts here; what each does is tested with its command.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            // The space ends each name, so a second press, of the same button or another, makes
            // the text differ from the single name expected.
            connect(a, &QAction::triggered, this, [a, &pressed] { pressed += a->objectName() + ' '; });
        }
        for (QAction* a : buttons) {
            QVERIFY2(!a->shortcuts().isEmpty(), qPrintable(a->objectName()));
            // Each alternative key gets its own round with an emptied record. If two actions
            // claimed the same key, Qt would find it ambiguous and trigger neither, which leaves
            // the record empty and fails the comparison.
            for (const QKeySequence& key : a->shortcuts()) {
                pressed.clear();
                QTest::keySequence(&w, key);
                QCOMPARE(pressed, a->objectName() + ' ');
            }
        }

        // The last shortcut left its button's name in the record; it has to go before Space is
        // tested.
        pressed.clear();
        const auto button = [&w](const char* name) { return w.toolbar()->widgetForAction(w.action(name)); };
        // Taken before F10 moves the focus, so that any difference in the later picture is the
        // focus mark.
        const QImage unmarked = button("btnopen")->grab().toImage();
        QTest::keyClick(&w, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), button("btnopen"));
        QVERIFY2(button("btnopen")->grab().toImage() != unmarked, "no focus mark on the button");
        // Three steps from btnopen: btnsync, btndownload, btnsave. The focus widget is asked for
        // again on each pass because it has just changed.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("btnsave"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(pressed, QStringLiteral("btnsave "));

        // Tab and Shift+Tab go round the buttons, whichever end they start from.
        const int count = int(buttons.size());
        // The focus is at index 3, so count - 3 more steps wrap to index 0: with 17 buttons, 14
        // steps lead from btnsave past ToolButton6 to btnopen.
        for (int i = 0; i < count - 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("btnopen"));
        // Shift+Tab may arrive as Key_Tab with Shift or as Key_Backtab, so both forms are sent.
        // The first wraps from btnopen to ToolButton6, the second goes one further back to
        // btninfo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button("ToolButton6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button("btninfo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.grid());
        // Still the one press made with Space: neither walking round nor Esc set off a button.
        QVERIFY(pressed == QStringLiteral("btnsave "));
    }

    void f1WorksWhileTheEditPanelIsOpen()
    {
        auto shown = std::make_unique<Shown>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Opening the panel disables the toolbar, so this shows that F1 does not depend on it. The
        // key goes to the name field, where a user would be typing, and must raise no message box.
        w.commands().edits().Butt_insClick();
        QVERIFY(!w.toolbar()->isEnabled());
        QTest::keyClick(w.findChild<QLineEdit*>(QStringLiteral("NxEd_IPTV_name")), Qt::Key_F1);
        QVERIFY(shownTable(w));
        QVERIFY(shown->prompts.boxes.isEmpty());
    }
};

QTEST_MAIN(KeyHelpTest)
#include "KeyHelpTest.moc"
