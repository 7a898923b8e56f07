#include "CfgFile.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "PlaylistGenerator.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TextLines.h"
#include "Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <climits>
#include <malloc.h>

namespace {

// The second argument of the read benchmarks. A fresh process touches new pages for every
// service it stores, and on these machines that costs about 4 ms per MiB, more than the
// parsing. "fresh:1" gives the freed memory back to the system after each iteration, so each
// read pays for its pages as a new process does; "fresh:0" keeps it (and reads once before
// timing), so the iterations measure the work alone.
bool freshMemory(const benchmark::State& state)
{
    return state.range(1) != 0;
}

void releaseFreedMemory()
{
    malloc_trim(0);
}

// The read benchmarks' arguments: each size, with fresh and with warm memory.
template <int64_t... Size> void sizes(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{Size...}, {1, 0}})->ArgNames({"", "fresh"})->Unit(benchmark::kMillisecond);
}

// A list file on disk, read as a user opens one: a large text file in parts, on every core.
class ListFile
{
public:
    ListFile(const char* format, const QByteArray& bytes)
        : m_path(m_dir.filePath(QStringLiteral("list.") + QLatin1String(format)))
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// One run of the program's state: the list document, the boxes (recorded, then dropped).
struct Session
{
    RecordingPrompts prompts;
    ListDocument document{prompts};
    ServiceList& list = document.services();

    void read(const char* format, const ListFile& file, bool merge)
    {
        document.setMergeMode(merge);
        document.readFile(file.path(), *ListFormats::byName(QLatin1String(format)));
        prompts.clear();
    }
    void read(const char* format, const QByteArray& bytes, bool merge)
    {
        read(format, ListFile(format, bytes), merge);
    }
};

// Reads the same file into a fresh, empty list per iteration; the lines/s counter counts the
// lines the reader sees.
void readIntoEmpty(benchmark::State& state, const char* format, const QByteArray& bytes, int64_t lines)
{
    const ListFile file(format, bytes);
    if (!freshMemory(state)) Session().read(format, file, false);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        session->read(format, file, false);
        benchmark::DoNotOptimize(session->list.RowCount());
        state.PauseTiming();
        session.reset(); // freeing a million services is not part of the read
        if (freshMemory(state)) releaseFreedMemory();
        state.ResumeTiming();
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_M3uOpen(benchmark::State& state)
{
    const int n = int(state.range(0));
    readIntoEmpty(state, "m3u", PlaylistGenerator::m3u(n), 2 * int64_t(n) + 1);
}
BENCHMARK(BM_M3uOpen)->Apply(sizes<100000, 1000000>);

// The playlist without a mark: UTF-8 (read as UTF-8 once the whole text proved valid);
// Windows-1252, names it cannot hold as "?" (the first non-ASCII byte ends the check);
// UTF-8 whose very last line holds one byte that is not UTF-8, so the whole text is checked
// and then read as Windows-1252.
enum class Unmarked { Utf8, Windows1252, LateInvalid };

QByteArray unmarkedPlaylist(int n, Unmarked kind)
{
    QByteArray utf8 = PlaylistGenerator::m3u(n).sliced(3);
    if (kind == Unmarked::LateInvalid) utf8.insert(utf8.size() - 1, '\xFF');
    if (kind != Unmarked::Windows1252) return utf8;
    QByteArray ansi;
    ansi.reserve(utf8.size());
    Windows1252::encode(QString::fromUtf8(utf8), ansi);
    return ansi;
}

void BM_M3uOpenUnmarked(benchmark::State& state, Unmarked kind)
{
    const int n = int(state.range(0));
    readIntoEmpty(state, "m3u", unmarkedPlaylist(n, kind), 2 * int64_t(n) + 1);
}
BENCHMARK_CAPTURE(BM_M3uOpenUnmarked, utf8, Unmarked::Utf8)->Apply(sizes<1000000>);
BENCHMARK_CAPTURE(BM_M3uOpenUnmarked, windows1252, Unmarked::Windows1252)->Apply(sizes<1000000>);
BENCHMARK_CAPTURE(BM_M3uOpenUnmarked, late_invalid, Unmarked::LateInvalid)->Apply(sizes<1000000>);

void BM_TxtOpen(benchmark::State& state)
{
    const int n = int(state.range(0));
    readIntoEmpty(state, "txt", PlaylistGenerator::txt(n), n);
}
BENCHMARK(BM_TxtOpen)->Apply(sizes<1000000>);

void BM_CfgOpen(benchmark::State& state)
{
    const int n = int(state.range(0));
    readIntoEmpty(state, "cfg", PlaylistGenerator::cfg(n), n);
}
BENCHMARK(BM_CfgOpen)->Apply(sizes<1000000>);

// Sync of a playlist into a list that already holds the same services (every entry updates)
// or other ones (every entry is added).
void sync(benchmark::State& state, bool sameServices)
{
    const int n = int(state.range(0));
    const ListFile playlist("m3u", PlaylistGenerator::m3u(n));
    const ListFile other("m3u", PlaylistGenerator::m3u(n, n));
    const ListFile& before = sameServices ? playlist : other;
    if (!freshMemory(state)) Session().read("m3u", playlist, false);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->read("m3u", before, false);
        state.ResumeTiming();
        session->read("m3u", playlist, true);
        benchmark::DoNotOptimize(session->list.RowCount());
        state.PauseTiming();
        session.reset();
        if (freshMemory(state)) releaseFreedMemory();
        state.ResumeTiming();
    }
}

void BM_M3uSyncIntoSame(benchmark::State& state)
{
    sync(state, true);
}
BENCHMARK(BM_M3uSyncIntoSame)->Apply(sizes<100000>);

void BM_M3uSyncIntoOther(benchmark::State& state)
{
    sync(state, false);
}
BENCHMARK(BM_M3uSyncIntoOther)->Apply(sizes<100000>);

void BM_Create_210_Admin(benchmark::State& state)
{
    Session session;
    session.read("m3u", PlaylistGenerator::m3u(int(state.range(0))), false);
    for (auto _ : state) {
        CfgFile::Create_210(session.list, true, session.prompts, session.document.LineList());
        benchmark::DoNotOptimize(session.document.LineList().lines.size());
        session.prompts.clear();
    }
}
BENCHMARK(BM_Create_210_Admin)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The whole save: the writer and the encoding of its lines into the file's bytes.
void BM_Tm210Save_Admin(benchmark::State& state)
{
    Session session;
    session.read("m3u", PlaylistGenerator::m3u(int(state.range(0))), false);
    for (auto _ : state) {
        const QByteArray bytes =
            session.document.image(*ListFormats::bySaveName(QStringLiteral("tm210")), true);
        benchmark::DoNotOptimize(bytes.size());
        session.prompts.clear();
    }
}
BENCHMARK(BM_Tm210Save_Admin)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The exports of the services of the 1,000,000-entry playlist, without a count limit, to
// a file as Save writes it.
void exportList(benchmark::State& state, const char* saveName)
{
    Session session;
    session.read("m3u", PlaylistGenerator::m3u(int(state.range(0))), false);
    const ListFormat& format = *ListFormats::bySaveName(QLatin1String(saveName));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.document.save(path, format, true));
        session.prompts.clear();
    }
}

void BM_M3uExport(benchmark::State& state)
{
    exportList(state, "m3u");
}
BENCHMARK(BM_M3uExport)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_TxtExport(benchmark::State& state)
{
    exportList(state, "txt");
}
BENCHMARK(BM_TxtExport)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the process unless a benchmark gives it back on purpose.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
