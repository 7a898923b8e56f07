// The window's Open of a large playlist, which reads on a worker, side by side with
// kivora-cli's read of the same file, under the offscreen platform. Each run opens the file in
// a fresh main window and times, from the dialog's OK: the progress box shown, the report,
// the grid painted; meanwhile a 10 ms timer on the window's thread tells the longest the
// event loop went without serving it. With --over, the same window then opens the file again,
// over the list it holds, as a user opens one list after another. Then
// `kivora-cli show --count FILE` runs as a whole process. Runs alternate; prints each, then
// the medians.
//
//   bench_open [--over] PLAYLIST.m3u [RUNS [KIVORA_CLI]]
#include "BenchWindow.h"
#include "EditorCommands.h"
#include "FileCommands.h"
#include "FileWork.h"
#include "Global.h"
#include "RecordingPrompts.h"
#include "ScriptedFileChooser.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct WindowOpen
{
    double longestStall = 0; // ms the event loop went without serving the timer
    double boxShown = -1;    // ms to the progress box; -1: none was needed
    double report = -1;
    double painted = -1;
    int services = 0;
};

// Opens the file in the window, which may hold a list already.
WindowOpen openIn(TForm_Main& window, ScriptedFileChooser& chooser, TimedPrompts& prompts,
                  const QString& path)
{
    WindowOpen result;
    QElapsedTimer& clock = prompts.clock;
    prompts.reportedAt = -1;
    qint64 lastTick = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestStall = std::max(result.longestStall, double(now - lastTick) / 1e6);
        lastTick = now;
        const auto* box = window.findChild<QProgressDialog*>(QStringLiteral("fileProgress"));
        if (result.boxShown < 0 && box && box->isVisible()) result.boxShown = double(now) / 1e6;
        if (!FileWork::running(window)) loop.quit();
    });

    chooser.pick(path, 2); // the open dialog's "M3u format"
    clock.start();
    tick.start();
    window.commands().files().NxBu_openClick();
    if (FileWork::running(window)) loop.exec();
    tick.stop();
    // The time from the last tick to the end also counts: the take of the read may be in it.
    result.longestStall = std::max(result.longestStall, double(clock.nsecsElapsed() - lastTick) / 1e6);
    window.grid()->viewport()->repaint();
    result.painted = double(clock.nsecsElapsed()) / 1e6;
    result.report = double(prompts.reportedAt);
    result.services = window.services().RowCount();
    return result;
}

// The first Open in a fresh window, then with over a second one over the list it read.
std::vector<WindowOpen> openInWindow(const QString& path, bool over)
{
    TestEnvironment env;
    Global global;
    TimedPrompts prompts;
    ScriptedFileChooser chooser;
    TForm_Main window(global, prompts, {});
    showWindow(window, chooser);
    std::vector<WindowOpen> opens{openIn(window, chooser, prompts, path)};
    if (over) {
        QCoreApplication::processEvents();
        opens.push_back(openIn(window, chooser, prompts, path));
    }
    return opens;
}

double cliRead(const QString& cli, const QString& path)
{
    QElapsedTimer t;
    t.start();
    QProcess process;
    process.start(cli, {QStringLiteral("show"), QStringLiteral("--count"), path});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        std::fprintf(stderr, "kivora-cli failed: %s\n", process.readAllStandardError().constData());
    return double(t.nsecsElapsed()) / 1e6;
}

// One kind of Open over the runs.
struct Series
{
    std::vector<double> stalls, boxes, reports, painted;
    void add(const WindowOpen& w)
    {
        stalls.push_back(w.longestStall);
        boxes.push_back(w.boxShown);
        reports.push_back(w.report);
        painted.push_back(w.painted);
    }
    void printMedians(const char* label, double cli) const
    {
        std::printf("%s: longest stall %.1f ms, progress box %.0f ms, report %.0f ms, painted %.0f ms; "
                    "kivora-cli %.0f ms; report / kivora-cli %.2f\n",
                    label, median(stalls), median(boxes), median(reports), median(painted), cli,
                    median(reports) / cli);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool over = args.size() > 1 && args[1] == QStringLiteral("--over");
    if (over) args.removeAt(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s [--over] PLAYLIST.m3u [RUNS [KIVORA_CLI]]\n", argv[0]);
        return 2;
    }
    const QString path = QFileInfo(args[1]).absoluteFilePath();
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 3;
    const QString cli =
        args.size() > 3 ? args[3] : QCoreApplication::applicationDirPath() + QStringLiteral("/kivora-cli");
    Series fresh, again;
    std::vector<double> cliReads;
    for (int run = 0; run < runs; ++run) {
        const std::vector<WindowOpen> opens = openInWindow(path, over);
        const double c = cliRead(cli, path);
        for (size_t i = 0; i < opens.size(); ++i) {
            const WindowOpen& w = opens[i];
            std::printf("run %d%s: %d services; window: longest stall %.1f ms, progress box after %.0f ms, "
                        "report after %.0f ms, grid painted after %.0f ms; kivora-cli %.0f ms (%.2fx)\n",
                        run + 1, i ? " over the list read" : "", w.services, w.longestStall, w.boxShown,
                        w.report, w.painted, c, w.report / c);
            (i ? again : fresh).add(w);
        }
        std::fflush(stdout);
        cliReads.push_back(c);
    }
    fresh.printMedians("median", median(cliReads));
    if (over) again.printMedians("median over the list read", median(cliReads));
    return 0;
}
