// The editing commands on a list of a million services: a filter keystroke, Delete of 10,000
// selected rows and its undo, sorting by name, the duplicate search, and undo of a Sync.
#include "ListDocument.h"
#include "ListFormat.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "PlaylistGenerator.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "SilentPrompts.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMillion = 1'000'000;

void read(ListDocument& document, const QByteArray& m3u, bool merge)
{
    QBuffer buffer;
    buffer.setData(m3u);
    buffer.open(QIODevice::ReadOnly);
    document.setMergeMode(merge);
    document.readFrom(buffer, *ListFormats::byName(QStringLiteral("m3u")), QStringLiteral("bench.m3u"));
}

// One document of n services, read once for every benchmark that needs that size.
ListDocument& documentOf(int n)
{
    // Declared before the documents, which refer to it, and so destroyed after them. The documents
    // are shared between benchmarks, so one that changes its document has to undo the change
    // before it ends.
    static SilentPrompts prompts(true);
    static std::map<int, std::unique_ptr<ListDocument>> documents;
    // A size not asked for yet gets an empty pointer here, which the test below takes as not read.
    // The reference stays valid because map entries do not move.
    std::unique_ptr<ListDocument>& d = documents[n];
    if (!d) {
        d = std::make_unique<ListDocument>(prompts);
        read(*d, PlaylistGenerator::m3u(n), false);
    }
    return *d;
}

void BM_FilterKeystroke(benchmark::State& state)
{
    ServiceList& list = documentOf(kMillion).services();
    ServiceFilter filter(list);
    for (auto _ : state) {
        // Of the entry numbers 0 to 999,999, 468,559 contain a 7 (a million less 9 to the sixth),
        // and each number is part of its entry's name.
        filter.setText(QStringLiteral("7"));
        benchmark::DoNotOptimize(filter.rowCount());
        // Clearing the filter is not timed, but it is needed: each keystroke must start from the
        // full list.
        state.PauseTiming();
        filter.setText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_DeleteTenThousandAndUndo(benchmark::State& state)
{
    ListDocument& document = documentOf(kMillion);
    ListHistory history(document);
    ServiceFilter shown(document.services()); // as the grid sees the list
    // Rows 0, 97, 194 up to 969,903: ascending, without repeats, inside the million, and scattered
    // so that no two are neighbours.
    std::vector<int> rows;
    for (int r = 0; r < 10'000; ++r)
        rows.push_back(r * 97);
    // The Arg values registered below choose what is timed: 0 the removal, 1 its undo.
    const bool undo = state.range(0) != 0;
    for (auto _ : state) {
        // Both steps run in either case, with the clock stopped for the one not measured. The list
        // is whole again after each iteration, so the same row numbers serve the next.
        if (undo) state.PauseTiming();
        history.push(RowsStep::removal(history, QStringLiteral("Delete"), rows));
        if (undo) {
            state.ResumeTiming();
            history.undo();
        } else {
            state.PauseTiming();
            history.undo();
            // The clock must be running again when an iteration ends, as the benchmark library
            // expects.
            state.ResumeTiming();
        }
    }
    state.SetLabel(undo ? "undo" : "delete");
}
BENCHMARK(BM_DeleteTenThousandAndUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state)
{
    ListDocument& document = documentOf(kMillion);
    ListHistory history(document);
    for (auto _ : state) {
        // Working out the order is timed together with applying it.
        history.push(new OrderStep(history, QStringLiteral("Sort"), nameSortOrder(document.services(), false),
                                   {}, OrderStep::Kind::Sort));
        state.PauseTiming();
        // Without this the next iteration would sort a list already in order.
        history.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindDuplicates(benchmark::State& state)
{
    const ServiceList& list = documentOf(kMillion).services();
    // Only reads the list, so nothing has to be undone. DoNotOptimize keeps the compiler from
    // dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(duplicateRows(list, DuplicateKey::Both));
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 services merged into 100,000 others (half the names shared), and its undo.
void BM_SyncAndUndo(benchmark::State& state)
{
    SilentPrompts prompts(true);
    const QByteArray base = PlaylistGenerator::m3u(100'000);
    const QByteArray more = PlaylistGenerator::m3u(100'000, 50'000);
    const bool undo = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // New in each iteration, so every merge meets the base list alone. The history is attached
        // before the reads, so it can take the merge back.
        ListDocument document(prompts);
        ListHistory history(document);
        read(document, base, false);
        // For the sync the clock starts here, just before the merge. For the undo it stays stopped
        // until the merge is done.
        if (!undo) state.ResumeTiming();
        read(document, more, true);
        if (undo) {
            state.ResumeTiming();
            history.undo();
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(document.services().RowCount());
        state.ResumeTiming();
    }
    state.SetLabel(undo ? "undo" : "sync");
}
BENCHMARK(BM_SyncAndUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten new services merged into 1,000,000 with the history attached, then taken back.
void BM_SyncTenIntoMillion(benchmark::State& state)
{
    ListDocument& document = documentOf(kMillion);
    ListHistory history(document);
    // Numbered 2,000,000 to 2,000,009, beyond the list's 0 to 999,999, so no name is there
    // already.
    const QByteArray ten = PlaylistGenerator::m3u(10, 2 * kMillion);
    for (auto _ : state) {
        read(document, ten, true);
        state.PauseTiming();
        // Takes the ten out again, untimed, or the next iteration would find them in the list.
        history.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SyncTenIntoMillion)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
