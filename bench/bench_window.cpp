// The main window over a large playlist, driven as a user would, under the offscreen
// platform: Open (the dialog's OK to the report, and to the grid painted), scrolling to the
// end, Search for the last name and Delete of the row it found. Prints each time and the
// program's resident memory against the file's size.
//
//   bench_window PLAYLIST.m3u
#include "EditorCommands.h"
#include "FileCommands.h"
#include "Global.h"
#include "RecordingPrompts.h"
#include "ScriptedFileChooser.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <cstdio>

namespace {

// The boxes as a user meets them: the report's time is when it would appear.
class TimedPrompts : public RecordingPrompts
{
public:
    void information(const QString& text) override
    {
        reportedAt = clock.elapsed();
        RecordingPrompts::information(text);
    }
    QElapsedTimer clock;
    qint64 reportedAt = -1;
};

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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLAYLIST.m3u\n", argv[0]);
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    TestEnvironment env;
    Global global;
    TimedPrompts prompts;
    ScriptedFileChooser chooser;
    TForm_Main window(global, prompts, {});
    window.commands().files().setFileChooser(chooser);
    window.show();
    QTableView& grid = *window.grid();
    ServiceList& list = window.services();
    QCoreApplication::processEvents();
    const double before = statusMiB("VmRSS:");

    chooser.pick(path, 2); // the open dialog's "M3u format"
    prompts.clock.start();
    const double open = paintedAfter(grid, [&] { window.commands().files().NxBu_openClick(); });
    const double report = double(prompts.reportedAt);
    const double resident = statusMiB("VmRSS:");
    const double peak = statusMiB("VmHWM:");

    const int services = list.RowCount();
    const QString last = list.cellText(ServiceList::ColName, list.RowCount() - 1);
    const double scroll = paintedAfter(grid, [&] { grid.scrollToBottom(); });
    grid.scrollToTop();
    prompts.inputAnswers << last;
    const double search = paintedAfter(grid, [&] { window.action(QStringLiteral("btnsearch"))->trigger(); });
    const int found = list.SelectedRow();
    prompts.confirmAnswers << true;
    const double del = paintedAfter(grid, [&] { window.action(QStringLiteral("btndel"))->trigger(); });

    const double file = double(QFileInfo(path).size()) / (1024 * 1024);
    std::printf("services %d, file %.0f MiB\n", services, file);
    std::printf("open: report after %.0f ms, grid painted after %.0f ms\n", report, open);
    std::printf("resident after open %.0f MiB (%.2f of the file; %.0f MiB before), peak %.0f MiB\n", resident,
                resident / file, before, peak);
    std::printf("scroll to the end %.1f ms; search for the last name %.1f ms (row %d); delete %.1f ms\n",
                scroll, search, found, del);
    return found == services - 1 && list.RowCount() == services - 1 ? 0 : 1;
}
