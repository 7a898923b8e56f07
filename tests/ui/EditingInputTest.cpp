#include "CheckCommand.h"
#include "EditPanel.h"
#include "FilterBar.h"
#include "ListBuilders.h"
#include "ListHistory.h"
#include "LoopbackHttpServer.h"
#include "MouseDrag.h"
#include "ServiceFilter.h"
#include "ServiceQueries.h"
#include "WidgetPrompts.h"
#include "WindowHarness.h"
#include "WindowMode.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <functional>
#include <limits>

// The main window driven as a user drives it: mouse clicks on the grid's cells, keys sent to
// whichever widget has the focus, on a managed display.

namespace {

using Clicks = QList<QPair<int, int>>; // shown row, keyboard modifiers

constexpr int kCheckBoundMs = 60000; // generous: the machine may be busy

struct Window : WindowHarness
{
    explicit Window(const std::vector<Service>& services)
    {
        readServices(document(), services);
        list().setSelectedRow(0);
        window->show();
        window->activateWindow();
    }
    explicit Window(const QStringList& names) : Window(namedServices(names)) {}

    QTableView* grid() const { return window->grid(); }
    EditPanel* panel() const { return window->findChild<EditPanel*>("NxHp_edit"); }
    QLineEdit* field(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QPoint cell(int shownRow) const
    {
        return grid()->visualRect(grid()->model()->index(shownRow, ServiceList::ColName)).center();
    }
    void click(int shownRow, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, cell(shownRow));
    }
    // A key to the widget with the focus, as the keyboard sends it.
    // When a box has just closed, the window manager gives the focus back a moment later.
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Click, F2, a new name over the old, Enter.
    void rename(int shownRow, const QString& name)
    {
        click(shownRow);
        press(Qt::Key_F2);
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), name);
        press(Qt::Key_Return);
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            names << grid()->model()->index(r, ServiceList::ColName).data().toString();
        return names;
    }
    int shownRowNamed(const QString& name) const
    {
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            if (grid()->model()->index(r, ServiceList::ColName).data().toString() == name) return r;
        return -1;
    }
};

// A million services "S<i>" with stream URLs "http://h/<i>", read as Open reads a list.
void readMillion(ListDocument& document)
{
    document.readWith(QStringLiteral("million"), [](ImportFrame& frame) {
        ServiceEncoder encoder;
        frame.start();
        for (int i = 0; i < 1'000'000; ++i)
            frame.take(encoder.encode(
                Service{QStringLiteral("S%1").arg(i), QStringLiteral("http://h/%1").arg(i), {}, false}));
        return ReadOutcome::Completed;
    });
}

// Watches for the message boxes that open while it lives: notes each with its default button,
// then answers it with Enter, as a user who reads it and keeps the default would.
class BoxWatch : public QObject
{
public:
    struct Seen
    {
        QString text;
        bool defaultIsNo = false;
        bool whileTyping = false;
    };

    explicit BoxWatch(const bool& typing) : m_typing(typing)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last) return;
            m_last = box;
            seen.append({box->text(), box->defaultButton() == box->button(QMessageBox::No), m_typing});
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_poll.start(10);
    }
    QList<Seen> seen;

private:
    const bool& m_typing;
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};

} // namespace

class EditingInputTest : public QObject
{
    Q_OBJECT

private slots:
    // Sort, then cancel the edit of a nameless row (which deletes it), then take both back:
    // each undo restores the list as it stood before that change.
    void cancellingTheEditOfANamelessRowAfterASortUndoesInOrder()
    {
        Window w(QStringList{"b", "c", "", "a"});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.click(0);
        w.press(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        w.waitForQueries();
        QCOMPARE(w.names(), (QStringList{"", "a", "b", "c"}));

        w.click(w.shownRowNamed(""));
        w.press(Qt::Key_F2);
        QVERIFY(w.panel()->isVisible());
        w.press(Qt::Key_Escape);
        QVERIFY(!w.panel()->isVisible());
        QCOMPARE(w.names(), (QStringList{"a", "b", "c"}));
        QVERIFY(w.prompts.boxes.isEmpty());

        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"", "a", "b", "c"}));
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"b", "c", "", "a"}));
        w.press(Qt::Key_Y, Qt::ControlModifier);
        w.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"a", "b", "c"}));
    }

    // The check of the streams ends while a service is being added or edited: its offer to
    // delete the dead streams waits for the panel to close, and the panel's Save lands on the
    // service it was opened for.
    void aCheckEndingDuringAnEditWaitsForThePanel_data()
    {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<QStringList>("whileOpen");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("add") << int(Qt::Key_Insert) << QStringList{"First", "", "Gone"}
                             << QStringList{"First", "Fake Channel #2"};
        QTest::newRow("edit") << int(Qt::Key_F2) << QStringList{"First", "Gone"} << QStringList{"Renamed"};
    }
    void aCheckEndingDuringAnEditWaitsForThePanel()
    {
        QFETCH(int, openKey);
        QFETCH(QStringList, whileOpen);
        QFETCH(QStringList, after);
        LoopbackHttpServer server;
        Window w(std::vector<Service>{{"First", server.url("/live/1"), {}, false},
                                      {"Gone", server.url("/status/404"), {}, false}});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        auto* check = w.window->findChild<CheckCommand*>();
        QSignalSpy finished(check, &CheckCommand::finished);
        w.click(0);
        w.press(Qt::Key_K, Qt::ControlModifier);
        // The progress box takes the focus; the user comes back to the list.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.grid()->setFocus();
        w.press(openKey);
        QVERIFY(w.panel()->isVisible());
        if (openKey == Qt::Key_F2) {
            w.press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "Renamed");
        }
        QTRY_VERIFY_WITH_TIMEOUT(!check->isRunning(), kCheckBoundMs);
        // The check has ended and the window is still editing: the offer, and the check's
        // finished that comes with it, wait for the panel.
        QCOMPARE(w.window->mode().mode(), WindowMode::Mode::Editing);
        QCOMPARE(finished.count(), 0);
        QVERIFY(w.prompts.boxes.isEmpty());
        QCOMPARE(w.names(), whileOpen);

        w.prompts.confirmAnswers = {true};
        w.window->mode().setTypingPause(0); // the Enter below is typing too
        w.press(Qt::Key_Return);
        QVERIFY(!w.panel()->isVisible());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(w.prompts.kinds(), QStringList{"confirm"});
        QCOMPARE(w.names(), after);
    }

    // The user types into the filter while the check ends: its question waits for a pause in
    // the typing, so every "y" lands in the filter and none answers the box. The box comes
    // after the pause, with No as its default, and Enter deletes nothing.
    void aCheckEndingWhileTheFilterIsTypedWaitsForAPause()
    {
        LoopbackHttpServer server;
        TestEnvironment env;
        Global global;
        WidgetPrompts prompts;
        TForm_Main window(global, prompts, {});
        readServices(window.document(), {{"Alive", server.url("/live/1"), {}, false},
                                         {"Dead", server.url("/status/404"), {}, false}});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The user does not stop typing until the test says so.
        window.mode().setTypingPause(std::numeric_limits<int>::max());
        bool typing = true;
        BoxWatch watch(typing);
        auto* check = window.findChild<CheckCommand*>();
        QSignalSpy finished(check, &CheckCommand::finished);
        QLineEdit* filter = window.filterBar()->edit();
        QString typed = "y";
        window.grid()->setFocus();
        Window::press(Qt::Key_L, Qt::ControlModifier);
        Window::press(Qt::Key_Y);
        Window::press(Qt::Key_Return);
        Window::press(Qt::Key_K, Qt::ControlModifier);
        // The progress box takes the focus; the user comes back to the filter.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.grid()->setFocus();
        Window::press(Qt::Key_L, Qt::ControlModifier);
        Window::press(Qt::Key_End);
        const auto typeY = [&] {
            Window::press(Qt::Key_Y);
            typed += "y";
            QTest::qWait(20);
        };
        QElapsedTimer bound;
        bound.start();
        while (check->isRunning() && !bound.hasExpired(kCheckBoundMs))
            typeY();
        QVERIFY(!check->isRunning());
        for (int i = 0; i < 5; ++i)
            typeY();
        QCOMPARE(filter->text(), typed);
        QVERIFY(watch.seen.isEmpty());
        QCOMPARE(finished.count(), 0);

        typing = false;
        window.mode().setTypingPause(50);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kCheckBoundMs);
        QCOMPARE(watch.seen.size(), 1);
        QVERIFY(watch.seen[0].text.endsWith("Delete the 1 service whose stream is dead ?"));
        QVERIFY(watch.seen[0].defaultIsNo);
        QVERIFY(!watch.seen[0].whileTyping);
        QCOMPARE(window.services().RowCount(), 2);
        QCOMPARE(filter->text(), typed);
    }

    // A list opened under the filter is shown whole, the bar gone; a list synced in keeps the
    // filter, which finds in the merged list. Either way F2 edits the first row shown.
    void anOpenClearsTheFilterAndASyncKeepsIt_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("open") << int(Qt::ControlModifier) << "" << QStringList{"One", "Two b"};
        QTest::newRow("sync") << int(Qt::ControlModifier | Qt::ShiftModifier) << "b"
                              << QStringList{"b", "Two b"};
    }
    void anOpenClearsTheFilterAndASyncKeepsIt()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        Window w(QStringList{"a", "b", "c"});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.click(0);
        w.press(Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "b");
        w.press(Qt::Key_Return);
        w.chooser.pick(
            w.writeFile("two.m3u", "#EXTM3U\n#EXTINF:-1,One\nhttp://x/1\n#EXTINF:-1,Two b\nhttp://x/2\n"), 2);
        w.press(Qt::Key_O, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.window->filter().text(), filter);
        QCOMPARE(w.window->filterBar()->isVisible(), !filter.isEmpty());
        QCOMPARE(w.shownNames(), shown);
        w.prompts.clear(); // the read's report
        w.click(0);
        w.press(Qt::Key_F2);
        QVERIFY(w.panel()->isVisible());
        QCOMPARE(w.field("NxEd_IPTV_name")->text(), shown.first());
        QVERIFY(w.prompts.boxes.isEmpty());
    }

    // A row that an undo brings back to matching is found by the next text, though the filter
    // had not found it before; a row that stops matching after an edit stays shown until the
    // text changes.
    void everyTextChangeTestsEveryRowThatCouldMatch()
    {
        Window w(std::vector<Service>{{"Sport A", "http://h/1", {}, false},
                                      {"Sport B", "http://h/2", {}, false},
                                      {"News", "http://h/3", {}, false}});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.rename(1, "Tennis");
        w.press(Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "sport");
        w.press(Qt::Key_Return);
        QCOMPARE(w.shownNames(), QStringList{"Sport A"});
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"Sport A", "Sport B", "News"}));
        w.press(Qt::Key_L, Qt::ControlModifier);
        w.press(Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), " b");
        QCOMPARE(w.shownNames(), QStringList{"Sport B"});

        w.press(Qt::Key_Return);
        w.rename(0, "Golf");
        QCOMPARE(w.shownNames(), QStringList{"Golf"});
        w.press(Qt::Key_L, Qt::ControlModifier);
        w.press(Qt::Key_End);
        w.press(Qt::Key_Backspace);
        QCOMPARE(w.shownNames(), QStringList{"Sport A"});
    }

    // Keys typed into the filter while a million rows are searched each start the search
    // afresh, and a service added meanwhile stops it for the change: what is shown in the end
    // is what one search of the final text finds, with the added row.
    void typingWhileAMillionRowsAreSearched()
    {
        Window w(std::vector<Service>{});
        readMillion(w.document());
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        ServiceFilter& filter = w.window->filter();
        w.grid()->setFocus();
        w.press(Qt::Key_L, Qt::ControlModifier);
        for (const int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Backspace}) {
            w.press(key);
            // The key is served while the search goes on behind it.
            QVERIFY(filter.isMatching());
            QCoreApplication::processEvents();
        }
        w.press(Qt::Key_Insert);
        QVERIFY(w.panel()->isVisible());
        w.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!filter.isMatching(), kCheckBoundMs);
        QCOMPARE(w.window->filterBar()->edit()->text(), QStringLiteral("12"));
        QCOMPARE(w.list().RowCount(), 1'000'001);
        QCOMPARE(w.list().cellText(ServiceList::ColName, 0), QStringLiteral("Fake Channel #1"));
        std::vector<int> expected{0};
        for (int row : rowsContaining(w.list(), QStringLiteral("12")))
            if (row != 0) expected.push_back(row);
        std::vector<int> shown;
        for (int r = 0; r < w.grid()->model()->rowCount(); ++r)
            shown.push_back(filter.listRow(r));
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown == expected);
    }

    // Each command through its key or button, with and without the filter, then undone and
    // redone: the whole list is checked after each. Under the filter "a" the shown rows are
    // list rows 1, 3 and 5; rows 0 and 4 are hidden duplicates.
    void commandsUnderTheFilterUndoAndRedo_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("shownRow"); // clicked before the command
        QTest::addColumn<std::function<void(Window&)>>("command");
        QTest::addColumn<QStringList>("after");
        const auto keys = [](int key, Qt::KeyboardModifiers modifiers = {}, bool confirmed = false) {
            return std::function<void(Window&)>([=](Window& w) {
                if (confirmed) w.prompts.confirmAnswers = {true};
                w.press(key, modifiers);
            });
        };
        const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const auto button = [](const char* name) {
            return std::function<void(Window&)>([=](Window& w) {
                QTest::mouseClick(w.window->toolbar()->widgetForAction(w.window->action(name)),
                                  Qt::LeftButton);
            });
        };
        const auto panel = [](int key, const char* typed) {
            return std::function<void(Window&)>([=](Window& w) {
                w.press(key);
                if (*typed) {
                    w.press(Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(QApplication::focusWidget(), typed);
                }
                w.press(Qt::Key_Return);
            });
        };
        struct Case
        {
            const char* name;
            int row;
            std::function<void(Window&)> command;
            QStringList filtered, whole;
        };
        const Case cases[] = {
            {"sort A-Z",
             0,
             keys(Qt::Key_A, ctrlAlt),
             {"c", "a1", "b", "a1", "c", "a2"},
             {"a1", "a1", "a2", "b", "c", "c"}},
            {"sort Z-A",
             0,
             keys(Qt::Key_Z, ctrlAlt),
             {"c", "a2", "b", "a1", "c", "a1"},
             {"c", "c", "b", "a2", "a1", "a1"}},
            {"delete duplicates",
             0,
             keys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, true),
             {"c", "a2", "b", "a1", "c"},
             {"c", "a2", "b", "a1"}},
            {"move down",
             0,
             keys(Qt::Key_Down, Qt::ControlModifier),
             {"c", "a1", "b", "a2", "c", "a1"},
             {"a2", "c", "b", "a1", "c", "a1"}},
            {"move up",
             1,
             keys(Qt::Key_Up, Qt::ControlModifier),
             {"c", "a1", "b", "a2", "c", "a1"},
             {"a2", "c", "b", "a1", "c", "a1"}},
            {"delete",
             1,
             keys(Qt::Key_Delete, {}, true),
             {"c", "a2", "b", "c", "a1"},
             {"c", "b", "a1", "c", "a1"}},
            {"upper case",
             0,
             button("btnuppercase"),
             {"c", "A2", "b", "a1", "c", "a1"},
             {"C", "a2", "b", "a1", "c", "a1"}},
            {"add",
             1,
             panel(Qt::Key_Insert, ""),
             {"c", "a2", "b", "a1", "Fake Channel #5", "c", "a1"},
             {"c", "a2", "Fake Channel #3", "b", "a1", "c", "a1"}},
            {"edit",
             2,
             panel(Qt::Key_F2, "z"),
             {"c", "a2", "b", "a1", "c", "z"},
             {"c", "a2", "z", "a1", "c", "a1"}},
        };
        for (const Case& c : cases) {
            QTest::addRow("%s, filtered", c.name) << "a" << c.row << c.command << c.filtered;
            QTest::addRow("%s, whole list", c.name) << "" << c.row << c.command << c.whole;
        }
    }
    void commandsUnderTheFilterUndoAndRedo()
    {
        QFETCH(QString, filter);
        QFETCH(int, shownRow);
        QFETCH(std::function<void(Window&)>, command);
        QFETCH(QStringList, after);
        const QStringList before{"c", "a2", "b", "a1", "c", "a1"};
        Window w(before);
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        if (!filter.isEmpty()) {
            w.click(0);
            w.press(Qt::Key_L, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), filter);
            QCOMPARE(w.grid()->model()->rowCount(), 3);
        }
        w.click(shownRow);
        command(w);
        w.waitForQueries();
        QCOMPARE(w.names(), after);
        QCOMPARE(w.window->history().stack().count(), 1);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), before);
        w.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.names(), after);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), before);
    }

    // Ctrl+Shift+T writes the selected names shown under the filter in Latin letters, as one
    // step; the Velta save names what it could not hold, and the command, until they are Latin.
    void latinNamesRewritesTheShownSelectedNames()
    {
        const QStringList before{"Первый канал", "Café", "CCTV-1综合HD", "Россия 1"};
        const QStringList filtered{"Первый канал", "Café", "CCTV-1zongheHD", "Rossia 1"};
        Window w(before);
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QVERIFY(w.grid()->actions().contains(w.window->action("actLatinNames")));
        const auto save = [&w] {
            w.chooser.pick(w.path("saved.uiptv"));
            w.fileCommands().pop_veltaClick();
        };

        w.makeUnsavedChange();
        save();
        const QString characters = QStringLiteral("characters of the name that the file cannot store");
        QCOMPARE(w.prompts.boxes,
                 (QList<RecordingPrompts::Box>{
                     {"information", "The file could not hold 3 service(s) as they are:\r\n"
                                     "No. 1: \"Первый канал\": " +
                                         characters + "\r\nNo. 3: \"CCTV-1综合HD\": " + characters +
                                         "\r\nNo. 4: \"Россия 1\": " + characters +
                                         "\r\n\"Latin names\" (Ctrl+Shift+T, in the list's right-click menu) "
                                         "writes the selected names in Latin letters."}}));
        QVERIFY(!w.document().ListModified()); // what the file holds is saved
        w.prompts.clear();

        w.click(0);
        w.press(Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QCOMPARE(w.grid()->model()->rowCount(), 2);
        w.click(0);
        w.click(1, Qt::ShiftModifier);
        const int steps = w.window->history().stack().count();
        w.press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        w.waitForQueries();
        QCOMPARE(w.names(), filtered);
        QCOMPARE(w.window->history().stack().count(), steps + 1);
        QCOMPARE(w.window->action("actUndo")->text(), QStringLiteral("Undo Latin names"));
        QVERIFY(w.document().ListModified());
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), before);
        QVERIFY(!w.document().ListModified());
        w.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.names(), filtered);

        // Every row once the filter is gone: the Latin-1 name stays, and nothing is lost.
        w.press(Qt::Key_L, Qt::ControlModifier);
        w.press(Qt::Key_Escape);
        QCOMPARE(w.grid()->model()->rowCount(), 4);
        w.click(0);
        w.press(Qt::Key_A, Qt::ControlModifier);
        w.press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        w.waitForQueries();
        QCOMPARE(w.names(), (QStringList{"Pervyj kanal", "Café", "CCTV-1zongheHD", "Rossia 1"}));
        QCOMPARE(w.window->history().stack().count(), steps + 2);
        save();
        QVERIFY(w.prompts.boxes.isEmpty());
        QVERIFY(!w.document().ListModified());
    }

    // The decorations a provider heads its groups with are found by their key, then deleted
    // with Delete as one step, under the filter too.
    void headerEntriesAreFoundThenDeletedAsOneStep_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<std::vector<int>>("found"); // list rows
        QTest::addColumn<QStringList>("after");
        QTest::newRow("whole list") << "" << std::vector<int>{0, 3, 5}
                                    << QStringList{"Sport 1", "Sport 2", "BBC One", "News 24"};
        QTest::newRow("filtered") << "s" << std::vector<int>{0, 5}
                                  << QStringList{"Sport 1", "Sport 2",
                                                 QString::fromUtf8("\u2605\u2605 UK \u2605\u2605"), "BBC One",
                                                 "News 24"};
    }
    void headerEntriesAreFoundThenDeletedAsOneStep()
    {
        QFETCH(QString, filter);
        QFETCH(std::vector<int>, found);
        QFETCH(QStringList, after);
        const QStringList before{"#### SPORTS ####", "Sport 1",
                                 "Sport 2",          QString::fromUtf8("\u2605\u2605 UK \u2605\u2605"),
                                 "BBC One",          "---- NEWS ----",
                                 "News 24"};
        Window w(before);
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.click(1);
        if (!filter.isEmpty()) {
            w.press(Qt::Key_L, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), filter);
            w.press(Qt::Key_Return);
        }
        w.press(Qt::Key_H, Qt::ControlModifier);
        w.waitForQueries();
        QCOMPARE(w.prompts.texts(),
                 QStringList{QStringLiteral("Header entries found : %1").arg(found.size())});
        QCOMPARE(w.window->selectedRows(), found);
        w.prompts.clear();
        w.prompts.confirmAnswers = {true};
        w.press(Qt::Key_Delete);
        QCOMPARE(w.prompts.kinds(), QStringList{"confirm"});
        QCOMPARE(w.names(), after);
        QCOMPARE(w.window->history().stack().count(), 1);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), before);
    }

    void ctrlClickTogglesAndShiftClickExtends_data()
    {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<std::vector<int>>("selected"); // list rows
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("ctrl adds") << Clicks{{1, 0}, {3, ctrl}} << "" << std::vector<int>{1, 3};
        QTest::newRow("ctrl adds a third")
            << Clicks{{0, 0}, {2, ctrl}, {4, ctrl}} << "" << std::vector<int>{0, 2, 4};
        QTest::newRow("ctrl takes one out")
            << Clicks{{0, 0}, {2, ctrl}, {0, ctrl}} << "" << std::vector<int>{2};
        QTest::newRow("shift extends") << Clicks{{1, 0}, {3, shift}} << "" << std::vector<int>{1, 2, 3};
        QTest::newRow("shift upwards") << Clicks{{4, 0}, {2, shift}} << "" << std::vector<int>{2, 3, 4};
        QTest::newRow("plain click selects one")
            << Clicks{{1, 0}, {3, ctrl}, {2, 0}} << "" << std::vector<int>{2};
        // Shown rows 0..2 are list rows 0, 2, 4.
        QTest::newRow("filtered ctrl") << Clicks{{0, 0}, {2, ctrl}} << "x" << std::vector<int>{0, 4};
        QTest::newRow("filtered shift") << Clicks{{0, 0}, {1, shift}} << "x" << std::vector<int>{0, 2};
    }
    void ctrlClickTogglesAndShiftClickExtends()
    {
        QFETCH(Clicks, clicks);
        QFETCH(QString, filter);
        QFETCH(std::vector<int>, selected);
        Window w(QStringList{"x0", "a1", "x2", "a3", "x4"});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.window->filter().setText(filter);
        for (const auto& [row, modifiers] : clicks)
            w.click(row, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.window->selectedRows(), selected);
        QVERIFY(std::binary_search(selected.begin(), selected.end(), w.window->actedRow()));
    }

    // Enter and Esc, in each place the focus can be.
    void enterAndEscapeWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("place"); // the edit panel's tab stop, or the filter, or the grid
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("shown");
        const QStringList edited{"z", "b", "c"}, kept{"a", "b", "c"};
        const QString loose = "All changes will be loose, proceed anyway ? ";
        QTest::newRow("name field, Enter saves")
            << "NxEd_IPTV_name" << int(Qt::Key_Return) << false << edited << QStringList{} << 3;
        QTest::newRow("adult box, Enter saves")
            << "NxCb_IPTV_ap" << int(Qt::Key_Enter) << false << edited << QStringList{} << 3;
        QTest::newRow("Save, Enter saves")
            << "NxBu_IPTV_save" << int(Qt::Key_Return) << false << edited << QStringList{} << 3;
        QTest::newRow("Cancel, Enter cancels")
            << "NxBu_IPTV_cancel" << int(Qt::Key_Return) << true << kept << QStringList{loose} << 3;
        QTest::newRow("name field, Esc cancels")
            << "NxEd_IPTV_name" << int(Qt::Key_Escape) << true << kept << QStringList{loose} << 3;
        QTest::newRow("Save, Esc cancels")
            << "NxBu_IPTV_save" << int(Qt::Key_Escape) << true << kept << QStringList{loose} << 3;
        QTest::newRow("filter, Enter keeps the filter")
            << "filter" << int(Qt::Key_Return) << false << kept << QStringList{} << 1;
        QTest::newRow("filter, Esc clears it")
            << "filter" << int(Qt::Key_Escape) << false << kept << QStringList{} << 3;
        QTest::newRow("grid, Esc clears the filter")
            << "grid" << int(Qt::Key_Escape) << false << kept << QStringList{} << 3;
        QTest::newRow("grid, Enter edits")
            << "grid" << int(Qt::Key_Return) << true << kept << QStringList{} << 1;
    }
    void enterAndEscapeWhereverTheFocusIs()
    {
        QFETCH(QString, place);
        QFETCH(int, key);
        QFETCH(bool, panelOpen);
        QFETCH(QStringList, names);
        QFETCH(QStringList, boxes);
        QFETCH(int, shown);
        Window w(QStringList{"a", "b", "c"});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.click(0);
        if (place == "filter" || place == "grid") {
            w.press(Qt::Key_L, Qt::ControlModifier);
            QTest::keyClicks(w.window->filterBar()->edit(), "b");
            QCOMPARE(w.grid()->model()->rowCount(), 1);
            if (place == "grid") w.click(0);
        } else {
            w.press(Qt::Key_F2);
            w.press(Qt::Key_A, Qt::ControlModifier);
            w.press(Qt::Key_Z);
            // Tab to the place, as the keyboard does.
            for (int i = 0; i < 6 && QApplication::focusWidget()->objectName() != place; ++i)
                w.press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), place);
        }
        w.press(key);
        QCOMPARE(w.panel()->isVisible(), panelOpen);
        QCOMPARE(w.names(), names);
        QCOMPARE(w.prompts.texts(), boxes);
        QCOMPARE(w.grid()->model()->rowCount(), shown);
    }

    // A real drag of the selected rows, with the mouse, moves them as one step.
    void draggingSelectedRowsMovesThem()
    {
        Window w(QStringList{"a", "b", "c", "d", "e"});
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QVERIFY(w.grid()->model()->supportedDragActions() & Qt::MoveAction);
        w.click(0);
        w.click(1, Qt::ShiftModifier);
        dragWithMouse(w.grid()->viewport(), w.cell(1), w.cell(4) + QPoint(0, w.grid()->rowHeight(4) / 2 - 1));
        QTRY_COMPARE(w.names(), (QStringList{"c", "d", "e", "a", "b"}));
        // The drag's object goes once its loop has taken the release that ends it.
        QTRY_VERIFY(!w.grid()->findChild<QDrag*>());
        QCOMPARE(w.window->selectedRows(), (std::vector<int>{3, 4}));
        QCOMPARE(w.window->history().stack().count(), 1);
        w.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.names(), (QStringList{"a", "b", "c", "d", "e"}));
    }
};

QTEST_MAIN(EditingInputTest)
#include "EditingInputTest.moc"
