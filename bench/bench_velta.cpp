/*
 * Times VeltaFile in both directions over 10000 generated services: Create_QBV turns a list into
 * bytes, and FillAllFromUiptv reads such bytes into a document. The read runs once into an empty
 * list and once, in merge mode, into a list that fillRealistic has filled with the same services
 * as the image.
 */
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListEdit.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "VeltaFile.h"

#include <benchmark/benchmark.h>

namespace {

// Services shaped like real ones: a name, a stream URL and a picon URL of typical length.
void fillRealistic(ServiceList& list, int n)
{
    ListEdit edit(list);
    // The index keeps the names and URLs distinct; the last field is true for i = 0, 7, 14 and so
    // on, 1429 of 10000 services.
    for (int i = 0; i < n; ++i)
        edit.append(Service{QStringLiteral("Channel %1 HD").arg(i),
                            QStringLiteral("http://stream.example.net:8080/live/user/pass/%1.ts").arg(i),
                            QStringLiteral("http://picons.example.net/logos/channel_%1.png").arg(i),
                            i % 7 == 0});
}

void BM_Create_QBV_10000(benchmark::State& state)
{
    ServiceList list;
    fillRealistic(list, 10000);
    RecordingPrompts prompts;
    QByteArray raw;
    for (auto _ : state) {
        VeltaFile::Create_QBV(list, true, prompts, raw);
        benchmark::DoNotOptimize(raw.data());
        // The prompts outlive the loop, so what one pass records is dropped before the next; this
        // is timed too.
        prompts.clear();
    }
}
BENCHMARK(BM_Create_QBV_10000)->Unit(benchmark::kMillisecond);

// Reads the image into the document's list, as Open does, or Sync when merging.
void readImage(ListDocument& document, const QByteArray& raw, bool merge)
{
    document.setMergeMode(merge);
    document.readWith(QString(),
                      [&raw](ImportFrame& frame) { return VeltaFile::FillAllFromUiptv(raw, frame); });
}

QByteArray realisticImage(int n)
{
    ServiceList src;
    fillRealistic(src, n);
    return veltaImage(src, true);
}

void BM_FillAllFromUiptv_10000_IntoEmpty(benchmark::State& state)
{
    const QByteArray raw = realisticImage(10000);
    RecordingPrompts prompts;
    for (auto _ : state) {
        // A new document per pass keeps the list empty at each read; making and destroying it
        // counts in the time.
        ListDocument document(prompts);
        readImage(document, raw, false);
        benchmark::DoNotOptimize(document.services().RowCount());
        prompts.clear();
    }
}
BENCHMARK(BM_FillAllFromUiptv_10000_IntoEmpty)->Unit(benchmark::kMillisecond);

void BM_FillAllFromUiptv_10000_MergeIntoSame(benchmark::State& state)
{
    const QByteArray raw = realisticImage(10000);
    RecordingPrompts prompts;
    for (auto _ : state) {
        // Filling the list is left out of the time, but the document's destruction, at the end of
        // the pass, is not.
        state.PauseTiming();
        ListDocument document(prompts);
        fillRealistic(document.services(), 10000);
        state.ResumeTiming();
        readImage(document, raw, true);
        benchmark::DoNotOptimize(document.services().RowCount());
        prompts.clear();
    }
}
BENCHMARK(BM_FillAllFromUiptv_10000_MergeIntoSame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
