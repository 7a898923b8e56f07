#include "CheckJob.h"
#include "CheckResults.h"
#include "ListEdit.h"
#include "LoopbackHttpServer.h"
#include "ServiceList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kServices = 10000;
constexpr int kStreamHosts = 16;
// Every probe stops early and so takes a new connection; back-to-back runs against two picon
// ports would leave too many closed connections waiting to connect from.
constexpr int kPiconHosts = 4;

LoopbackHttpServer* server = nullptr;

struct ListShape
{
    bool picons = false;     // each service with a picon of its own, on four picon hosts
    bool silentHost = false; // one provider in 20 takes connections and never answers
};

// A list spread over 16 stream hosts, as a list gathered from several providers is: per 20
// services, 16 live streams (15 with a silent host), one 404, one 403, one redirected twice,
// one on a closed port.
std::vector<Service> makeList(ListShape shape)
{
    const quint16 closed = server->closedPort();
    std::vector<Service> services;
    services.reserve(kServices);
    for (int i = 0; i < kServices; ++i) {
        const int host = i % kStreamHosts;
        QString url;
        switch (i % 20) {
        case 15:
            url = shape.silentHost
                      ? QStringLiteral("http://127.0.0.1:%1/live/%2").arg(server->silentPort()).arg(i)
                      : server->url(QStringLiteral("/live/%1").arg(i), host);
            break;
        case 16:
            url = server->url(QStringLiteral("/status/404?%1").arg(i), host);
            break;
        case 17:
            url = server->url(QStringLiteral("/status/403?%1").arg(i), host);
            break;
        case 18:
            url = server->url(QStringLiteral("/redirect/2/live/%1").arg(i), host);
            break;
        case 19:
            url = QStringLiteral("http://127.0.0.1:%1/live/%2").arg(closed).arg(i);
            break;
        default:
            url = server->url(QStringLiteral("/live/%1").arg(i), host);
        }
        const QString picon =
            shape.picons ? server->url(QStringLiteral("/picon/png?%1").arg(i), kStreamHosts + i % kPiconHosts)
                         : QString();
        services.push_back(Service{QStringLiteral("Channel %1").arg(i), url, picon, false});
    }
    return services;
}

// The whole check as the window runs it: on the check's own thread, with this thread taking the
// results into the side table as they come, and a 10-ms tick standing for the window's repaints.
// The longest gap between two ticks is how long the window could not have repainted.
void runCheck(benchmark::State& state, ListShape shape)
{
    ServiceList list;
    {
        ListEdit edit(list);
        for (const Service& s : makeList(shape))
            edit.append(s);
    }
    qint64 longestGapMs = 0;
    int links = 0;
    for (auto _ : state) {
        CheckResults results;
        CheckJob job(distinctTargets(list.services()));
        links = job.total();
        QObject::connect(&job, &CheckJob::resultsReady, [&](const CheckJob::Batch& batch) {
            for (const auto& [target, result] : batch)
                results.record(job.targets()[size_t(target)], result);
        });
        QEventLoop loop;
        QObject::connect(&job, &CheckJob::finished, &loop, &QEventLoop::quit);
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceTick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        sinceTick.start();
        tick.start(10);
        job.start();
        loop.exec();
        const StatusCounts streams = results.streamCounts(list);
        state.counters["alive"] = streams.alive;
        state.counters["dead"] = streams.dead;
        state.counters["blocked"] = streams.blocked;
        state.counters["unchecked"] = streams.unchecked;
    }
    state.counters["links"] = links;
    state.counters["longest_ui_gap_ms"] = double(longestGapMs);
}

void BM_Check_10000Streams(benchmark::State& state)
{
    runCheck(state, {});
}
BENCHMARK(BM_Check_10000Streams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Check_10000StreamsAndPicons(benchmark::State& state)
{
    runCheck(state, {.picons = true});
}
BENCHMARK(BM_Check_10000StreamsAndPicons)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Check_10000Streams_OneSilentHost(benchmark::State& state)
{
    runCheck(state, {.silentHost = true});
}
BENCHMARK(BM_Check_10000Streams_OneSilentHost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto httpServer = std::make_unique<LoopbackHttpServer>(kStreamHosts + kPiconHosts);
    server = httpServer.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
