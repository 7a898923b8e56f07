#include "LinkChecker.h"
#include "HostileServer.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "ProbeTarget.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
void PrintTo(const ProbeResult& r, std::ostream* os)
{
    *os << linkStatusName(r.status).toStdString() << " (" << r.reason.toStdString() << ')';
}

namespace {

struct CheckRun
{
    bool completed = false;
    std::map<int, ProbeResult> results; // by target index
    int deliveries = 0;
};

CheckRun check(const std::vector<ProbeTarget>& targets, const CheckSettings& settings = {})
{
    CheckRun run;
    LinkChecker checker(settings);
    run.completed = checker.run(targets, [&](int target, const ProbeResult& result) {
        run.results[target] = result;
        ++run.deliveries;
    });
    return run;
}

ProbeTarget stream(const QString& url)
{
    return {ProbeKind::Stream, url};
}

ProbeTarget picon(const QString& url)
{
    return {ProbeKind::Picon, url};
}

struct Case
{
    const char* what;
    ProbeTarget target;
    ProbeResult expected;
};

const ProbeResult kAlive{LinkStatus::Alive, {}};

ProbeResult dead(const char* reason)
{
    return {LinkStatus::Dead, QString::fromUtf8(reason)};
}

ProbeResult blocked(const char* reason)
{
    return {LinkStatus::Blocked, QString::fromUtf8(reason)};
}

ProbeResult unchecked(const char* reason)
{
    return {LinkStatus::Unchecked, QString::fromUtf8(reason)};
}

TEST(LinkChecker, GivesEachKindOfEndpointItsVerdict)
{
    LoopbackHttpServer server;
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(server.closedPort());
    std::vector<Case> cases{
        // First, so that the server's other URLs still wait behind it: a failure after a
        // redirect says nothing about the host the URL names.
        {"redirect to a closed port", stream(server.url("/to?" + closed + "/live/x")),
         dead("connection refused")},
        {"live stream (it refuses HEAD)", stream(server.url("/live/1")), kAlive},
        {"not found", stream(server.url("/status/404")), dead("HTTP 404")},
        {"gone", stream(server.url("/status/410")), dead("HTTP 410")},
        {"internal server error", stream(server.url("/status/500")), unchecked("server error: HTTP 500")},
        {"bad gateway", stream(server.url("/status/502")), unchecked("server error: HTTP 502")},
        {"service unavailable", stream(server.url("/status/503")), unchecked("server error: HTTP 503")},
        {"gateway time-out", stream(server.url("/status/504")), unchecked("server error: HTTP 504")},
        {"unauthorized", stream(server.url("/status/401")), blocked("HTTP 401")},
        {"forbidden", stream(server.url("/status/403")), blocked("HTTP 403")},
        {"too many requests", stream(server.url("/status/429")), blocked("HTTP 429")},
        {"unavailable for legal reasons", stream(server.url("/status/451")), blocked("HTTP 451")},
        {"redirect chain of five", stream(server.url("/redirect/5/live/r5")), kAlive},
        {"redirect chain of six", stream(server.url("/redirect/6/live/r6")), dead("too many redirects")},
        {"empty body", stream(server.url("/empty")), dead("empty body")},
        {"closed port", stream(closed + "/live/1"), dead("connection refused")},
        {"name under .invalid", stream("http://streams.example.invalid/live/1"), dead("name not found")},
        {"redirect to a file", stream(server.url("/to?file:///etc/passwd")),
         unchecked("redirected to a URL that is not checked")},
        {"rtmp", stream("rtmp://127.0.0.1/live/1"), unchecked("rtmp is not checked")},
        {"rtsp", stream("rtsp://127.0.0.1/live/1"), unchecked("rtsp is not checked")},
        {"udp", stream("udp://@239.1.1.1:1234"), unchecked("udp is not checked")},
        {"rtp", stream("rtp://@239.1.1.1:5004"), unchecked("rtp is not checked")},
        {"no URL", stream(""), unchecked("no URL")},
        {"no scheme", stream("127.0.0.1/live/1"), unchecked("no scheme")},
        {"png picon", picon(server.url("/picon/png")), kAlive},
        {"jpeg picon", picon(server.url("/picon/jpeg")), kAlive},
        {"gif picon", picon(server.url("/picon/gif")), kAlive},
        {"bmp picon", picon(server.url("/picon/bmp")), kAlive},
        {"picon that is a web page", picon(server.url("/picon/html")), dead("not a picture")},
        {"picon not found", picon(server.url("/picon/svg")), dead("HTTP 404")},
        {"web page as a stream", stream(server.url("/picon/html")), kAlive},
    };
    for (int i = 2; i <= 12; ++i)
        cases.push_back({"more live streams on the same host",
                         stream(server.url(QStringLiteral("/live/%1").arg(i))), kAlive});

    std::vector<ProbeTarget> targets;
    for (const Case& c : cases)
        targets.push_back(c.target);
    const CheckRun run = check(targets);

    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.deliveries, int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(run.results.count(int(i)));
        const ProbeResult& got = run.results.at(int(i));
        EXPECT_EQ(linkStatusName(got.status), linkStatusName(cases[i].expected.status));
        EXPECT_EQ(got.reason, cases[i].expected.reason);
    }
    EXPECT_EQ(server.requestsFor("/live/1"), 1) << "one GET, no HEAD first";
}

TEST(LinkChecker, EveryUrlOfAClosedPortIsDead)
{
    LoopbackHttpServer server;
    const quint16 closed = server.closedPort();
    std::vector<ProbeTarget> targets;
    for (int i = 0; i < 20; ++i)
        targets.push_back(stream(QStringLiteral("http://127.0.0.1:%1/live/%2").arg(closed).arg(i)));
    const CheckRun run = check(targets);
    EXPECT_TRUE(run.completed);
    ASSERT_EQ(run.results.size(), targets.size());
    for (const auto& [target, result] : run.results)
        EXPECT_EQ(result, dead("connection refused")) << target;
}

// A provider's stream URL carries its login in the user part and the query; the check's log
// names the URL of a dead stream with both masked.
TEST(LinkChecker, TheLogNeverHoldsAUrlsCredentials)
{
    LoopbackHttpServer server;
    const LogCapture log;
    const QString url =
        QStringLiteral("http://joe:pw-in-user@127.0.0.1:%1/get.php?username=joe&password=pw-in-query"
                       "&token=tok-in-query")
            .arg(server.closedPort());
    const CheckRun run = check({stream(url)});
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results.at(0), dead("connection refused"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("get.php"))) << log.text().toStdString();
    for (const char* secret : {"pw-in-user", "pw-in-query", "tok-in-query"})
        EXPECT_FALSE(log.text().contains(QLatin1String(secret))) << log.text().toStdString();
}

TEST(LinkChecker, AServerThatNeverAnswersIsLeftUnchecked)
{
    LoopbackHttpServer server;
    CheckSettings quick;
    quick.timeoutMs = 1000;
    const CheckRun run =
        check({stream(QStringLiteral("http://127.0.0.1:%1/live/1").arg(server.silentPort())),
               picon(QStringLiteral("http://127.0.0.1:%1/picon/png").arg(server.silentPort()))},
              quick);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.results.at(0), unchecked("host does not answer"));
    EXPECT_EQ(run.results.at(1), unchecked("host does not answer"));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LinkChecker, AServerWhoseCertificateIsNotTrustedIsLeftUnchecked)
{
    // A throw-away self-signed certificate for 127.0.0.1.
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-days", "2", "-keyout", key, "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    LoopbackHttpServer server;
    const quint16 port = server.listenTls(contents(cert), contents(key));

    const CheckRun run = check({stream(QStringLiteral("https://127.0.0.1:%1/live/1").arg(port))});
    const ProbeResult& r = run.results.at(0);
    EXPECT_EQ(r.status, LinkStatus::Unchecked) << linkStatusName(r.status).toStdString();
    EXPECT_TRUE(r.reason.startsWith("certificate not trusted: ")) << r.reason.toStdString();
}

// A host that may only be down for a minute: none of its URLs is called dead, whichever were
// probed before the checker gave up on it.
TEST(LinkChecker, ASilentHostGetsOneVerdictForAllItsUrls)
{
    LoopbackHttpServer server;
    CheckSettings quick;
    quick.timeoutMs = 1000;
    std::vector<ProbeTarget> targets;
    for (int i = 0; i < 20; ++i)
        targets.push_back(
            stream(QStringLiteral("http://127.0.0.1:%1/live/%2").arg(server.silentPort()).arg(i)));
    const CheckRun run = check(targets, quick);
    EXPECT_TRUE(run.completed);
    ASSERT_EQ(run.results.size(), targets.size());
    std::map<QString, int> reasons;
    for (const auto& [target, result] : run.results)
        ++reasons[linkStatusName(result.status) + ": " + result.reason];
    EXPECT_EQ(reasons, (std::map<QString, int>{{"unchecked: host does not answer", 20}}));
}

struct HostileCase
{
    const char* what;
    ProbeKind kind;
    HostileServer::Behaviour behaviour;
    ProbeResult expected;
};

// Each answer on a port of its own, so that no verdict spreads to another case's URL.
TEST(LinkChecker, AnswersThatAreNoHttpOrNeverEndGetTheirTrueCause)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const std::vector<HostileCase> cases{
        {"SSH banner",
         ProbeKind::Stream,
         {"SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n", {}, 0, 0},
         dead("not an HTTP answer")},
        {"status 099",
         ProbeKind::Stream,
         {"HTTP/1.1 099 Early\r\nContent-Length: 1\r\n\r\nx", {}, 0, 0},
         dead("not an HTTP answer")},
        {"endless headers",
         ProbeKind::Stream,
         {ok, QByteArray("X-Pad: ").append(100, 'a').append("\r\n"), 0, 0},
         dead("header too large")},
        {"endless 100 Continue",
         ProbeKind::Stream,
         {{}, "HTTP/1.1 100 Continue\r\n\r\n", 0, 0},
         dead("header too large")},
        {"one huge header line",
         ProbeKind::Stream,
         {ok + "X-Big: " + QByteArray(300 * 1024, 'b') + "\r\n\r\nx", {}, 0, 0},
         dead("header too large")},
        {"endless stream", ProbeKind::Stream, {ok + "\r\n", QByteArray(64 * 1024, 'G'), 0, 0}, kAlive},
        {"endless picon",
         ProbeKind::Picon,
         {ok + "\r\n\x89PNG\r\n\x1a\n", QByteArray(64 * 1024, '\0'), 0, 0},
         kAlive},
        // A status line, then headers that never end in time: as a late body.
        {"headers drip", ProbeKind::Stream, {ok, "X", 100, 0}, unchecked("no data in time")},
        {"header lines drip", ProbeKind::Stream, {ok, "X-Pad: a\r\n", 100, 0}, unchecked("no data in time")},
        {"404, then headers drip",
         ProbeKind::Stream,
         {"HTTP/1.1 404 Not Found\r\n", "X", 100, 0},
         unchecked("no data in time")},
        {"status line drips",
         ProbeKind::Stream,
         {"HTTP/1.1 200 O", "K", 100, 0},
         unchecked("host does not answer")},
        // A stream started on demand: the headers at once, the first bytes after the time-out.
        {"headers, then silence",
         ProbeKind::Stream,
         {ok + "Content-Type: video/mp2t\r\n\r\n", {}, 0, 0},
         unchecked("no data in time")},
        {"headers, body late", ProbeKind::Stream, {ok + "\r\n", "G", 3000, 0}, unchecked("no data in time")},
        {"picon headers, then silence",
         ProbeKind::Picon,
         {ok + "\r\n", {}, 0, 0},
         unchecked("no data in time")},
        {"picon cut short", ProbeKind::Picon, {ok + "\r\n\x89PN", {}, 0, 0}, unchecked("no data in time")},
        // The status alone tells, however the body comes.
        {"404 headers, then silence",
         ProbeKind::Stream,
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 10\r\n\r\n", {}, 0, 0},
         dead("HTTP 404")},
        {"403 headers, then silence",
         ProbeKind::Stream,
         {"HTTP/1.1 403 Forbidden\r\nContent-Length: 10\r\n\r\n", {}, 0, 0},
         blocked("HTTP 403")},
        {"100 Continue, then silence",
         ProbeKind::Stream,
         {"HTTP/1.1 100 Continue\r\n\r\n", {}, 0, 0},
         unchecked("no data in time")},
    };
    std::vector<std::unique_ptr<HostileServer>> servers;
    std::vector<ProbeTarget> targets;
    for (const HostileCase& c : cases) {
        servers.push_back(std::make_unique<HostileServer>(c.behaviour));
        targets.push_back({c.kind, servers.back()->url(QStringLiteral("/live/1"))});
    }
    CheckSettings quick;
    quick.timeoutMs = 2000;
    const CheckRun run = check(targets, quick);
    EXPECT_TRUE(run.completed);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(run.results.count(int(i)));
        EXPECT_EQ(run.results.at(int(i)), cases[i].expected);
    }
}

// streams.example.com and tv.example.net stand for public sites; the test puts them on 127.0.0.1.
TEST(LinkChecker, ARedirectFromAPublicHostIntoTheLocalNetworkIsNotFollowed)
{
    LoopbackHttpServer server;
    const QString port = QString::number(server.port());
    CheckSettings settings;
    settings.testResolve = {"streams.example.com:" + port.toUtf8() + ":127.0.0.1",
                            "tv.example.net:" + port.toUtf8() + ":127.0.0.1"};
    const QString publicSite = "http://streams.example.com:" + port;
    const std::vector<Case> cases{
        {"to a loopback address", stream(publicSite + "/to?http://127.0.0.1:" + port + "/live/a"),
         unchecked("redirect into the local network")},
        {"to localhost", stream(publicSite + "/to?http://localhost:" + port + "/live/b"),
         unchecked("redirect into the local network")},
        {"to another public host", stream(publicSite + "/to?http://tv.example.net:" + port + "/live/c"),
         kAlive},
        {"public host, no redirect", stream(publicSite + "/live/d"), kAlive},
        {"within the public host", stream(publicSite + "/redirect/2/live/f"), kAlive},
        {"written with a loopback address", stream(server.url("/to?http://127.0.0.1:" + port + "/live/e")),
         kAlive},
    };
    std::vector<ProbeTarget> targets;
    for (const Case& c : cases)
        targets.push_back(c.target);
    const CheckRun run = check(targets, settings);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(run.results.at(int(i)), cases[i].expected);
    }
    EXPECT_EQ(server.requestsFor("/live/a"), 0);
    EXPECT_EQ(server.requestsFor("/live/b"), 0);
    EXPECT_EQ(server.requestsFor("/live/e"), 1);
}

// A host that answers each probe slowly would hold the check for hours: once it has used its
// budget, its other URLs are left unchecked while the other hosts go on.
TEST(LinkChecker, ASlowHostCannotHoldTheCheck)
{
    HostileServer slow({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", {}, 0, 400});
    LoopbackHttpServer fast;
    CheckSettings settings;
    settings.perHost = 1;
    settings.hostBudgetMs = 500;
    std::vector<ProbeTarget> targets;
    for (int i = 0; i < 20; ++i) {
        targets.push_back(stream(slow.url(QStringLiteral("/live/%1").arg(i))));
        targets.push_back(stream(fast.url(QStringLiteral("/live/%1").arg(i))));
    }
    const CheckRun run = check(targets, settings);
    EXPECT_TRUE(run.completed);
    std::map<QString, int> slowReasons;
    for (const auto& [target, result] : run.results) {
        if (target % 2 == 1)
            EXPECT_EQ(result, kAlive) << target;
        else
            ++slowReasons[linkStatusName(result.status) + ": " + result.reason];
    }
    EXPECT_EQ(slowReasons.size(), 2u);
    EXPECT_GE(slowReasons["alive: "], 1);
    EXPECT_GE(slowReasons["unchecked: host too slow"], 10);
    EXPECT_LT(slow.accepted(), 5);
}

// Every probe is charged whole, however quick: a host whose every probe takes a little less than
// any bound would otherwise hold the check for as long as it has URLs. Each probe takes at least
// the server's delay, so the budget buys at most budget / delay of them.
TEST(LinkChecker, AHostIsChargedForEveryProbeHoweverQuick)
{
    for (int delayMs : {20, 150}) {
        SCOPED_TRACE(delayMs);
        HostileServer slow({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", {}, 0, delayMs});
        CheckSettings settings;
        settings.perHost = 1;
        settings.hostBudgetMs = 300;
        std::vector<ProbeTarget> targets;
        for (int i = 0; i < 40; ++i)
            targets.push_back(stream(slow.url(QStringLiteral("/live/%1").arg(i))));
        const CheckRun run = check(targets, settings);
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.deliveries, 40);
        EXPECT_LE(slow.accepted(), settings.hostBudgetMs / delayMs + 1);
        std::map<QString, int> reasons;
        for (const auto& [target, result] : run.results)
            ++reasons[linkStatusName(result.status) + ": " + result.reason];
        EXPECT_EQ(reasons.size(), 2u);
        EXPECT_GE(reasons["unchecked: host too slow"], 40 - (settings.hostBudgetMs / delayMs + 1));
    }
}

// Lowers this process's soft descriptor limit for one test.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_saved); }

    static int openNow() { return int(QDir(QStringLiteral("/proc/self/fd")).count()); }

private:
    rlimit m_saved{};
};

std::vector<ProbeTarget> liveStreams(const LoopbackHttpServer& server, int count)
{
    std::vector<ProbeTarget> targets;
    for (int i = 0; i < count; ++i)
        targets.push_back(stream(server.url(QStringLiteral("/live/%1").arg(i))));
    return targets;
}

// More jobs than descriptors: the checker runs fewer at once, so every healthy URL is alive.
TEST(LinkChecker, JobsStayWithinTheDescriptorLimit)
{
    LoopbackHttpServer server;
    CheckSettings settings;
    settings.jobs = 100;
    settings.perHost = 100;
    const DescriptorLimit limit(rlim_t(DescriptorLimit::openNow() + 48));
    const CheckRun run = check(liveStreams(server, 300), settings);
    EXPECT_TRUE(run.completed);
    for (const auto& [target, result] : run.results)
        EXPECT_EQ(result, kAlive) << target;
    EXPECT_EQ(run.deliveries, 300);
}

// With no descriptor left, or only a few, probes fail here, not at their hosts: nothing is
// called dead. (With a few left, the server, in this same process, may fail to take the
// connection, which only looks like a host that does not answer.)
TEST(LinkChecker, ALocalShortageIsNoHostsVerdict)
{
    LoopbackHttpServer server;
    const std::vector<ProbeTarget> targets = liveStreams(server, 20);
    for (int spare : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(spare);
        CheckRun run;
        {
            const DescriptorLimit limit(rlim_t(DescriptorLimit::openNow() + 64));
            CheckSettings quick;
            quick.timeoutMs = 1000;
            LinkChecker checker(quick);
            std::vector<int> taken;
            for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                taken.push_back(fd);
            for (int i = 0; i < spare && !taken.empty(); ++i) {
                ::close(taken.back());
                taken.pop_back();
            }
            run.completed = checker.run(targets, [&](int target, const ProbeResult& result) {
                run.results[target] = result;
                ++run.deliveries;
            });
            for (int fd : taken)
                ::close(fd);
        }
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.deliveries, 20);
        for (const auto& [target, result] : run.results) {
            if (spare == 0)
                EXPECT_EQ(result, unchecked("local resource limit")) << target;
            else
                EXPECT_NE(result.status, LinkStatus::Dead) << target << ": " << result.reason.toStdString();
        }
    }
}

TEST(LinkChecker, ServicesSharingAUrlShareOneProbe)
{
    LoopbackHttpServer server;
    const QString live = server.url("/live/shared"), logo = server.url("/picon/png");
    const std::vector<Service> services{
        {"One", live, logo, false},
        {"Two", live, logo, false},
        {"Three", server.url("/live/3"), "", false},
        {"Four", live, "", false},
    };
    const std::vector<ProbeTarget> targets = distinctTargets(services);
    EXPECT_EQ(targets, (std::vector<ProbeTarget>{stream(live), picon(logo), stream(server.url("/live/3"))}));
    const CheckRun run = check(targets);
    EXPECT_EQ(run.deliveries, 3);
    EXPECT_EQ(server.requestsFor("/live/shared"), 1);
    EXPECT_EQ(server.requestsFor("/picon/png"), 1);
}

struct Bounds
{
    int jobs;
    int ports;
    int mostAtOnce; // what the limits allow: at most 4 per host, jobs in all
};

class LinkCheckerBounds : public ::testing::TestWithParam<Bounds>
{
};

// The gate holds every answer until one more probe than the bounds allow waits at once. A checker
// within its bounds never opens it: its probes go unanswered, having waited there together as
// many as the bounds allow. One beyond them would open the gate and get its answers.
TEST_P(LinkCheckerBounds, ProbesRunAtOnceUpToTheBoundsAndNeverBeyond)
{
    const Bounds b = GetParam();
    LoopbackHttpServer server(b.ports, b.mostAtOnce + 1);
    CheckSettings settings;
    settings.jobs = b.jobs;
    settings.timeoutMs = 2000;
    std::vector<ProbeTarget> targets;
    for (int i = 0; i <= b.mostAtOnce; ++i)
        targets.push_back(stream(server.url(QStringLiteral("/gate/%1").arg(i), i % b.ports)));
    const CheckRun run = check(targets, settings);
    EXPECT_TRUE(run.completed);
    for (const auto& [target, result] : run.results)
        EXPECT_NE(result.status, LinkStatus::Alive) << target; // the gate never opened
    EXPECT_EQ(server.mostAtGate(), b.mostAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Limits, LinkCheckerBounds,
                         ::testing::Values(Bounds{32, 1, 4}, Bounds{2, 1, 2}, Bounds{32, 3, 12},
                                           Bounds{6, 3, 6}));

TEST(LinkChecker, CancelFromAnotherThreadStopsTheRunAndDecidesNothingMore)
{
    LoopbackHttpServer server;
    std::vector<ProbeTarget> targets{stream(server.url("/live/1"))};
    for (int i = 0; i < 8; ++i)
        targets.push_back(
            stream(QStringLiteral("http://127.0.0.1:%1/live/%2").arg(server.silentPort()).arg(i)));

    LinkChecker checker; // default 8-s time-out: the silent ones stay undecided until cancelled
    std::mutex mutex;
    std::map<int, ProbeResult> results;
    std::promise<void> firstResult;
    std::future<bool> completed = std::async(std::launch::async, [&] {
        return checker.run(targets, [&](int target, const ProbeResult& result) {
            const std::lock_guard lock(mutex);
            if (results.empty()) firstResult.set_value();
            results[target] = result;
        });
    });
    ASSERT_EQ(firstResult.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    checker.cancel();
    EXPECT_FALSE(completed.get());
    const std::lock_guard lock(mutex);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(results.at(0), kAlive);
}

} // namespace
