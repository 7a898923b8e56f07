// The main window over a large playlist, driven as a user would, under the offscreen
// platform: Open (the dialog's OK to the report, and to the grid painted), then every
// editing command from its key press (or toolbar click) to the grid repainted. Prints each
// time, the median of its runs, and the program's resident memory against the file's size.
// With ONLY, just the commands whose name holds it run, each with the steps named "its ..."
// that follow it.
//
//   bench_window PLAYLIST.m3u [RUNS [ONLY]]
#include "BenchWindow.h"
#include "EditorCommands.h"
#include "FileCommands.h"
#include "FileWork.h"
#include "FilterBar.h"
#include "Global.h"
#include "GridSelection.h"
#include "GroupCommands.h"
#include "GroupFill.h"
#include "GroupsModel.h"
#include "GroupsPane.h"
#include "ListHistory.h"
#include "PlaylistGenerator.h"
#include "RecordingPrompts.h"
#include "ScriptedFileChooser.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Resident and peak resident memory of this process, MiB.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Runs a step and paints what it changed, as the event loop would before the next input.
template <typename Step> double paintedAfter(QTableView& grid, Step step)
{
    QElapsedTimer t;
    t.start();
    step();
    QCoreApplication::processEvents();
    grid.viewport()->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

// When a step left work behind (a query behind its progress box, the filter's search of the
// rows, the Groups pane's count): the times until the grid shows the first rows the filter found and until
// the work is done and the grid shows its answer, from the same start. The first is -1 when the filter had
// nothing left to find when the window came back.
struct Done
{
    double firstRows = -1;
    double all = 0;
};
Done doneAfter(TForm_Main& window, QTableView& grid, double windowBack)
{
    QElapsedTimer t;
    t.start();
    const auto since = [&] { return windowBack + double(t.nsecsElapsed()) / 1e6; };
    const auto querying = [&] { return window.findChild<QProgressDialog*>(QStringLiteral("queryProgress")); };
    ServiceFilter& filter = window.filter();
    const GroupFill& groups = window.groupsPane()->fill();
    Done done;
    if (!querying() && !filter.isMatching() && !groups.isCounting()) {
        done.all = windowBack;
        return done;
    }
    while (querying() || filter.isMatching() || groups.isCounting()) {
        if (done.firstRows < 0 && filter.isMatching() && grid.model()->rowCount() > 0) {
            grid.viewport()->repaint();
            done.firstRows = since();
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    grid.viewport()->repaint();
    done.all = since();
    return done;
}

// One command as the user gives it, and what puts the window back as it was afterwards
// (not timed); before, when given, runs just ahead of the input, untimed too.
struct Command
{
    const char* name;
    std::function<void()> input;
    std::function<void()> restore;
    std::function<void()> before = {};
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLAYLIST.m3u [RUNS [ONLY]]\n", argv[0]);
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    TestEnvironment env;
    // The Open is taken before the command returns: this times the commands on the list it
    // read; bench_open times the Open that reads off the window's thread.
    FileWork::setWaitMs(3600000);
    Global global;
    TimedPrompts prompts;
    ScriptedFileChooser chooser;
    TForm_Main window(global, prompts, {});
    showWindow(window, chooser);
    QTableView& grid = *window.grid();
    ServiceList& list = window.services();
    const double before = statusMiB("VmRSS:");

    chooser.pick(path, 2); // the open dialog's "M3u format"
    prompts.clock.start();
    const double open = paintedAfter(grid, [&] { window.commands().files().NxBu_openClick(); });
    const double report = double(prompts.reportedAt);
    const double resident = statusMiB("VmRSS:");
    const double peak = statusMiB("VmHWM:");
    const int services = list.RowCount();
    const double file = double(QFileInfo(path).size()) / (1024 * 1024);
    std::printf("services %d, file %.0f MiB\n", services, file);
    std::printf("open: report after %.0f ms, grid painted after %.0f ms\n", report, open);
    std::printf("resident after open %.0f MiB (%.2f of the file; %.0f MiB before), peak %.0f MiB\n", resident,
                resident / file, before, peak);

    // Ten services of another playlist for Sync.
    QTemporaryDir dir;
    const QString ten = dir.filePath(QStringLiteral("ten.m3u"));
    {
        QFile out(ten);
        if (!out.open(QIODevice::WriteOnly)) return 2;
        out.write(PlaylistGenerator::m3u(10, services - 5));
    }

    const auto key = [&grid](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [&grid, k, m] { QTest::keyClick(&grid, Qt::Key(k), m); };
    };
    const auto click = [&window](const char* button) {
        return [&window, button] {
            QWidget* w = window.toolbar()->widgetForAction(window.action(QLatin1String(button)));
            QTest::mouseClick(w, Qt::LeftButton);
        };
    };
    const auto undo = [&window] { window.history().undo(); };
    const auto typed = [&window](int k) {
        return [&window, k] { QTest::keyClick(window.filterBar()->edit(), Qt::Key(k)); };
    };
    const auto select = [&window](int row) { window.selection().selectRows({row}); };
    const int middle = services / 2;
    const QString last = list.cellText(ServiceList::ColName, services - 1);
    QLineEdit* filterEdit = window.filterBar()->edit();
    // Enter where the edit panel puts the focus.
    const auto enterInPanel = [&window] {
        QTest::keyClick(window.findChild<QWidget*>(QStringLiteral("NxEd_IPTV_name")), Qt::Key_Return);
    };

    // The Groups pane shown and counted, its search empty and no group chosen; groups ticks
    // its first groups.
    GroupsPane& pane = *window.groupsPane();
    const auto paneReady = [&window, &pane, &grid](int ticks) {
        if (pane.isHidden()) window.groupCommands().togglePane();
        pane.search()->clear();
        while (pane.fill().isCounting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        GroupsModel& model = pane.model();
        for (int row = 0; row < model.rowCount(); ++row)
            model.setData(model.index(row, GroupsModel::ColName), row < ticks ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole);
        window.filter().setGroup(std::nullopt);
        pane.view()->setCurrentIndex(model.index(0, GroupsModel::ColName));
        grid.setFocus();
    };
    const auto inPane = [&pane](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [&pane, k, m] { QTest::keyClick(pane.view(), Qt::Key(k), m); };
    };

    const Command commands[] = {
        {"scroll to the end (Ctrl+End)", key(Qt::Key_End, Qt::ControlModifier), [&] { select(middle); }},
        {"Search for the last name (Ctrl+F)",
         [&] {
             prompts.inputAnswers << last;
             key(Qt::Key_F, Qt::ControlModifier)();
         },
         [&] { select(middle); }},
        {"Add (Ins)", key(Qt::Key_Insert), {}},
        {"its Save (Enter)", enterInPanel, undo},
        {"Edit (F2)", key(Qt::Key_F2), {}},
        {"its Save (Enter) ", enterInPanel, {}},
        {"Delete (Del, Yes)",
         [&] {
             prompts.confirmAnswers << true;
             key(Qt::Key_Delete)();
         },
         {}},
        {"Undo (Ctrl+Z)", key(Qt::Key_Z, Qt::ControlModifier), {}},
        {"Redo (Ctrl+Y)", key(Qt::Key_Y, Qt::ControlModifier),
         [&] {
             undo();
             undo();
             select(middle);
         }},
        {"Move Row Down (Ctrl+Down)", key(Qt::Key_Down, Qt::ControlModifier), {}},
        {"Move Row Up (Ctrl+Up)", key(Qt::Key_Up, Qt::ControlModifier),
         [&] {
             undo();
             undo();
             select(middle);
         }},
        {"Capitalize (toolbar)", click("btncapitalize"), {}},
        {"Upper Case (toolbar)", click("btnuppercase"), {}},
        {"Lower Case (toolbar)", click("btnlowercase"),
         [&] {
             while (window.history().stack().canUndo())
                 undo();
             select(middle);
         }},
        {"Filter: Ctrl+L", key(Qt::Key_L, Qt::ControlModifier), {}},
        {"Filter: one keystroke (\"7\")", typed(Qt::Key_7), {}},
        {"its next (\"0\"), narrowing", typed(Qt::Key_0), {}},
        {"its Backspace, every row again", typed(Qt::Key_Backspace), {}},
        // The search for "7" has just begun when "1" is typed.
        {"its \"1\" while a search runs",
         typed(Qt::Key_1),
         {},
         [&] {
             QTest::keyClick(filterEdit, Qt::Key_Backspace);
             QCoreApplication::processEvents();
             QTest::keyClick(filterEdit, Qt::Key_7);
         }},
        {"its Esc", typed(Qt::Key_Escape), [&] { select(middle); }},
        {"Sort A-Z (Ctrl+Alt+A)", key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier), {}},
        {"its Undo (Ctrl+Z) ", key(Qt::Key_Z, Qt::ControlModifier), {}},
        {"Sort Z-A (Ctrl+Alt+Z)", key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier), undo},
        {"Find duplicates (Ctrl+D)", key(Qt::Key_D, Qt::ControlModifier), [&] { select(middle); }},
        {"Delete duplicates (Ctrl+Shift+D)", key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier), {}},
        {"Sync of 10 services (Ctrl+Shift+O)",
         [&] {
             chooser.pick(ten, 2);
             prompts.confirmAnswers = {true}; // "go on" when a change is unsaved
             key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier)();
         },
         [&] { prompts.confirmAnswers.clear(); }},
        {"its Undo (Ctrl+Z)  ", key(Qt::Key_Z, Qt::ControlModifier), [&] { select(middle); }},
        {"Groups pane (Ctrl+G), counted", key(Qt::Key_G, Qt::ControlModifier),
         [&] { window.groupCommands().togglePane(); }},
        {"Groups pane: a key in its search",
         [&] { QTest::keyClick(pane.search(), Qt::Key_7); },
         {},
         [&] { paneReady(0); }},
        {"Groups pane: Space ticks a group", inPane(Qt::Key_Space), {}, [&] { paneReady(0); }},
        {"Groups pane: a click shows a group",
         [&] {
             QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {},
                               pane.view()->visualRect(pane.model().index(1, GroupsModel::ColName)).center());
         },
         [&] { window.filter().setGroup(std::nullopt); }, [&] { paneReady(0); }},
        {"Keep ticked groups, half (Ctrl+Shift+K, Yes)",
         [&] {
             prompts.confirmAnswers = {true};
             key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier)();
         },
         undo, [&] { paneReady(pane.model().rowCount() / 2); }},
        {"Rename a group onto another (F2, Enter)",
         [&] {
             QTest::keyClick(pane.view(), Qt::Key_F2);
             QWidget* editor = pane.view()->findChild<QLineEdit*>();
             QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(editor, QStringLiteral("Group 2"));
             QTest::keyClick(editor, Qt::Key_Return);
         },
         undo,
         [&] {
             paneReady(0);
             pane.view()->setFocus();
         }},
        {"Sort by group (Ctrl+Alt+G)", key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier), undo,
         [&] { paneReady(0); }},
        {"Move group down (Ctrl+Shift+Down)", key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier),
         undo,
         [&] {
             paneReady(0);
             window.filter().setGroup(pane.model().nameAt(0));
             while (window.filter().isMatching())
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
         }},
    };

    std::vector<bool> chosen(std::size(commands));
    for (size_t c = 0; c < std::size(commands); ++c) {
        const QString name = QLatin1String(commands[c].name);
        chosen[c] = name.contains(only) || (c > 0 && chosen[c - 1] && name.startsWith(QLatin1String("its ")));
    }
    select(middle);
    std::vector<std::vector<double>> back(std::size(commands)), first(std::size(commands)),
        done(std::size(commands));
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < std::size(commands); ++c) {
            if (!chosen[c]) continue;
            if (commands[c].before) commands[c].before();
            back[c].push_back(paintedAfter(grid, commands[c].input));
            const Done d = doneAfter(window, grid, back[c].back());
            first[c].push_back(d.firstRows);
            done[c].push_back(d.all);
            if (commands[c].restore) commands[c].restore();
            QCoreApplication::processEvents();
            // The offscreen platform gives no window the activation back when a box closes,
            // as a window manager would: without it the window's shortcuts stay silent.
            if (!window.isActiveWindow()) {
                window.activateWindow();
                if (!QTest::qWaitForWindowActive(&window)) std::fprintf(stderr, "the window is not active\n");
            }
        }
    }
    std::printf("\nkey press to the window back (input served, grid repainted), to the filter's first rows "
                "painted (- when none were left to find) and to the command done (its answer painted), "
                "median of %d runs, ms:\n",
                runs);
    for (size_t c = 0; c < std::size(commands); ++c) {
        if (!chosen[c]) continue;
        const double firstRows = median(first[c]);
        char firstText[16] = "-";
        if (firstRows >= 0) std::snprintf(firstText, sizeof firstText, "%.1f", firstRows);
        std::printf("  %-36s %8.1f %8s %8.1f   (back %.1f .. %.1f)\n", commands[c].name, median(back[c]),
                    firstText, median(done[c]), *std::min_element(back[c].begin(), back[c].end()),
                    *std::max_element(back[c].begin(), back[c].end()));
    }
    const bool whole = list.RowCount() == services;
    if (!whole) std::fprintf(stderr, "the list has %d services, not %d\n", list.RowCount(), services);
    return whole ? 0 : 1;
}
