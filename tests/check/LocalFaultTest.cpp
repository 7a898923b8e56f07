#include "IsolatedNetwork.h"
#include "LinkChecker.h"
#include "LoopbackHttpServer.h"
#include "LoopbackResolver.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <thread>

// Probes that fail on this machine's side, in network namespaces the tests make: no verdict on a
// host comes of them, and when most hosts fail so, the check stops and says why.

namespace {

struct IsolatedRun
{
    QString skipped; // why the namespace could not be made
    bool completed = false;
    std::map<QString, int> verdicts; // "status: reason", counted
    int deliveries = 0;
    QString stopReason;
    int queries = 0; // that reached the test's resolver
};

std::vector<ProbeTarget> streams(const QStringList& urls)
{
    std::vector<ProbeTarget> targets;
    for (const QString& url : urls)
        targets.push_back({ProbeKind::Stream, url});
    return targets;
}

// Checks the URLs that make(...) gives, on a thread of its own in a network namespace of its own,
// which setUp readies first (loopback up, a resolver, servers) and returns why not on failure.
IsolatedRun checkIsolated(const std::function<QString(IsolatedNetwork&)>& setUp,
                          const std::function<QStringList()>& make, const CheckSettings& settings,
                          std::optional<LoopbackResolver::Mode> resolver = std::nullopt)
{
    IsolatedRun run;
    std::thread([&] {
        IsolatedNetwork net;
        if (!net.made()) {
            run.skipped = net.whyNot();
            return;
        }
        run.skipped = setUp(net);
        if (!run.skipped.isEmpty()) return;
        std::optional<LoopbackResolver> dns;
        if (resolver) dns.emplace(*resolver);
        LinkChecker checker(settings);
        run.completed = checker.run(streams(make()), [&](int, const ProbeResult& r) {
            ++run.verdicts[linkStatusName(r.status) + ": " + r.reason];
            ++run.deliveries;
        });
        run.stopReason = checker.stopReason();
        if (dns) run.queries = dns->queries();
    }).join();
    return run;
}

QString nothingToSetUp(IsolatedNetwork&)
{
    return {};
}

// 20 URLs on 5 hosts of loopback: 127.0.0.1 on ports of their own, one on ::1.
QStringList twentyUrls()
{
    QStringList urls;
    for (int i = 0; i < 20; ++i)
        urls << (i % 5 == 4 ? QStringLiteral("http://[::1]:8080/live/%1").arg(i)
                            : QStringLiteral("http://127.0.0.1:%1/live/%2").arg(8080 + i % 5).arg(i));
    return urls;
}

TEST(LocalFault, WithTheNetworkDownNothingIsDeadAndTheCheckStopsSayingWhy)
{
    CheckSettings quick;
    quick.timeoutMs = 2000;
    const IsolatedRun run = checkIsolated(nothingToSetUp, twentyUrls, quick);
    if (!run.skipped.isEmpty()) GTEST_SKIP() << run.skipped.toStdString();
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.deliveries, 20);
    EXPECT_EQ(run.verdicts, (std::map<QString, int>{{"unchecked: network unreachable", 20}}));
    EXPECT_TRUE(run.stopReason.startsWith("The check stopped early: network unreachable for "))
        << run.stopReason.toStdString();
    EXPECT_TRUE(run.stopReason.contains("this machine's side")) << run.stopReason.toStdString();
}

// One host without a route among hosts that answer: that host is unchecked, the others judged.
TEST(LocalFault, AFewHostsUnreachableFromHereDoNotStopTheCheck)
{
    std::unique_ptr<LoopbackHttpServer> server;
    const auto setUp = [&](IsolatedNetwork& net) {
        if (!net.bringLoopbackUp()) return net.whyNot();
        server = std::make_unique<LoopbackHttpServer>(6); // inside the namespace
        return QString();
    };
    const auto urls = [&] {
        QStringList list;
        for (int port = 0; port < 6; ++port)
            list << server->url(QStringLiteral("/live/%1").arg(port), port);
        // Only loopback has a route in the namespace: nothing can leave for this address.
        return list << QStringLiteral("http://192.0.2.1/live/x") << QStringLiteral("http://192.0.2.1/live/y");
    };
    const IsolatedRun run = checkIsolated(setUp, urls, {});
    server.reset();
    if (!run.skipped.isEmpty()) GTEST_SKIP() << run.skipped.toStdString();
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.verdicts, (std::map<QString, int>{{"alive: ", 6}, {"unchecked: network unreachable", 2}}));
    EXPECT_TRUE(run.stopReason.isEmpty()) << run.stopReason.toStdString();
}

struct ResolverCase
{
    const char* what;
    LoopbackResolver::Mode mode;
    int timeoutMs;
    std::map<QString, int> verdicts;
    bool stops;
};

// A name the resolver says does not exist is dead; a resolver that never answers is this
// machine's fault, whether libcurl or the resolver gives up first (it tries once for 1 s).
TEST(LocalFault, ANameThatDoesNotExistIsDeadAResolverThatDoesNotAnswerIsNoVerdict)
{
    const std::vector<ResolverCase> cases{
        {"no such name", LoopbackResolver::Mode::NoSuchName, 3000, {{"dead: name not found", 8}}, false},
        {"silent, the probe gives up first",
         LoopbackResolver::Mode::Silent,
         500,
         {{"unchecked: name lookup failed here", 8}},
         true},
        {"silent, the resolver gives up first",
         LoopbackResolver::Mode::Silent,
         3000,
         {{"unchecked: name lookup failed here", 8}},
         true},
    };
    const auto urls = [] {
        QStringList list;
        for (int i = 0; i < 8; ++i)
            list << QStringLiteral("http://tv%1.example.com/live/%2").arg(i % 4).arg(i);
        return list;
    };
    for (const ResolverCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        const auto setUp = [&](IsolatedNetwork& net) {
            return net.bringLoopbackUp() && net.useResolverOnLoopback(scratch.path()) ? QString()
                                                                                      : net.whyNot();
        };
        CheckSettings settings;
        settings.timeoutMs = c.timeoutMs;
        const IsolatedRun run = checkIsolated(setUp, urls, settings, c.mode);
        if (!run.skipped.isEmpty()) GTEST_SKIP() << run.skipped.toStdString();
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.verdicts, c.verdicts);
        EXPECT_GT(run.queries, 0);
        if (c.stops)
            EXPECT_TRUE(run.stopReason.startsWith("The check stopped early: name lookup failed here for "))
                << run.stopReason.toStdString();
        else
            EXPECT_TRUE(run.stopReason.isEmpty()) << run.stopReason.toStdString();
    }
}

} // namespace
