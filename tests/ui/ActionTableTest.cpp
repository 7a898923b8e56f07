/*
 * Holds each entry of actionTable() against the running window: first what the toolbar, the grid's
 * menu, the window and the F1 help show, then which action each shortcut sets off. Both tests wait
 * until the window is active, because shortcuts do not reach an inactive one. Each builds its own
 * window, which matters since the second test cuts the actions off from their commands.
 */
#include "ActionTable.h"
#include "KeyHelp.h"
#include "ShownWindow.h"
#include "ToolbarIcons.h"

#include <QAction>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>

// The toolbar, the context menu, the keys and the F1 help are all made from one table:
// what the table says of an entry is what each of them shows.
class ActionTableTest : public QObject
{
    Q_OBJECT

    static QStringList namesOf(const QList<QAction*>& actions)
    {
        // Separators and actions without a name are left out, so the toolbar may hold such extras
        // without upsetting the comparison.
        QStringList names;
        for (const QAction* a : actions)
            if (!a->isSeparator() && !a->objectName().isEmpty()) names << a->objectName();
        return names;
    }

    // Two keys read "A or B". Tool tips and help rows are both compared with this form.
    static QString keysText(const QList<QKeySequence>& keys)
    {
        QStringList shown;
        for (const QKeySequence& key : keys)
            shown << key.toString(QKeySequence::NativeText);
        return shown.join(QLatin1String(" or "));
    }

private slots:
    void everyPlaceShowsTheTablesEntriesInItsOrder()
    {
        auto shown = std::make_unique<ShownWindow>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The expected names per place, gathered in table order.
        QStringList toolbar, menu, window;
        for (const ActionEntry& entry : actionTable()) {
            const QString name = QLatin1String(entry.name);
            QAction* a = w.action(name);
            QVERIFY2(a, entry.name);
            QCOMPARE(a->text(), QLatin1String(entry.text));
            for (const QKeySequence& key : entry.keys)
                QVERIFY2(a->shortcuts().contains(key), entry.name);
            switch (entry.place) {
            case ActionPlace::Toolbar:
                toolbar << name;
                QCOMPARE(a->toolTip(),
                         QStringLiteral("%1 (%2)").arg(QLatin1String(entry.text), keysText(entry.keys)));
                // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and
                // compared as images.
                QCOMPARE(a->icon().pixmap(16).toImage(), ToolbarIcons::icon(entry.icon).pixmap(16).toImage());
                break;
            case ActionPlace::ContextMenu:
                menu << name;
                break;
            case ActionPlace::Window:
                window << name;
                break;
            }
        }
        // Comparing whole lists catches a missing, an extra and a misplaced action alike.
        QCOMPARE(namesOf(w.toolbar()->actions()), toolbar);
        // With this policy the grid makes its context menu from its own actions, so the list
        // compared next is the menu.
        QCOMPARE(w.grid()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(namesOf(w.grid()->actions()), menu);
        QCOMPARE(namesOf(w.actions()), window);

        // The help is looked up right after the key press, so it has to open without blocking.
        QTest::keyClick(&w, Qt::Key_F1);
        const auto* help = w.findChild<KeyHelp*>();
        QVERIFY(help);
        const auto* rows = help->findChild<QTableWidget*>(QStringLiteral("keys"));
        // Checked first, because the row number is used as an index into the table below.
        QCOMPARE(rows->rowCount(), int(actionTable().size()));
        for (int r = 0; r < rows->rowCount(); ++r) {
            const ActionEntry& entry = actionTable()[size_t(r)];
            QCOMPARE(rows->item(r, 0)->data(Qt::UserRole).toString(), QLatin1String(entry.name));
            QCOMPARE(rows->item(r, 1)->text(), keysText(w.action(QLatin1String(entry.name))->shortcuts()));
            QCOMPARE(rows->item(r, 2)->text(), QLatin1String(entry.help));
        }
    }

    // Typed on the window, each key of an entry sets off that entry's action and no other.
    void everyKeyOfTheTableSetsOffItsOwnAction()
    {
        auto shown = std::make_unique<ShownWindow>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString pressed;
        for (const ActionEntry& entry : actionTable()) {
            QAction* a = w.action(QLatin1String(entry.name));
            // Only which action went off counts here; what each does is tested with its command.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [a, &pressed] { pressed += a->objectName() + ' '; });
            // Undo and Redo wait for a step; the keys reach them all the same.
            a->setEnabled(true);
        }
        // A loop of its own: all actions must be rewired before the first key, or a key that
        // reached the wrong one would run its real command.
        for (const ActionEntry& entry : actionTable()) {
            const QAction* a = w.action(QLatin1String(entry.name));
            for (const QKeySequence& key : a->shortcuts()) {
                pressed.clear();
                QTest::keySequence(&w, key);
                // Each trigger adds a name and a space, so a second action, or the same one twice,
                // makes the text differ.
                QCOMPARE(pressed, QLatin1String(entry.name) + ' ');
            }
        }
    }
};

QTEST_MAIN(ActionTableTest)
#include "ActionTableTest.moc"
