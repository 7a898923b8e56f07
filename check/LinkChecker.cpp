#include "LinkChecker.h"

#include "CheckLog.h"
#include "CurlGlobal.h"
#include "HostQueue.h"
#include "HttpPeer.h"
#include "LocalSide.h"
#include "NameLookup.h"
#include "ProbeVerdict.h"
#include "RedirectGuard.h"
#include "UrlCredentials.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUnansweredLimit = 4;
// Hosts that must fail on this machine's side, and be more than half of the hosts tried, before
// the check stops: the fault is then this machine's, and every further verdict would be too.
constexpr int kHostsFailedHereToStop = 3;
// Descriptors one probe may hold at once: its connection, the resolver's pair and a connection
// kept for reuse.
constexpr int kDescriptorsPerJob = 4;
// Left to the rest of the program (files, Qt, the multi handle's own) beyond what it has open.
constexpr int kSpareDescriptors = 16;

struct Transfer
{
    CURL* easy = nullptr;
    int target = -1;
    int host = -1;
    ProbeKind kind = ProbeKind::Stream;
    QByteArray head;
    qint64 bodyBytes = 0;
    bool running = false;
    bool connected = false;
    bool stoppedEarly = false;
    qint64 headerBytes = 0;
    RedirectGuard guard;
    bool headersComplete = false;
    int localErrno = 0;         // the socket could not be made for want of resources here
    bool socketOpened = false;  // the name was looked up: a connection was tried
    sockaddr_storage address{}; // the last one a connection was tried to
    Clock::time_point started;
    char error[CURL_ERROR_SIZE] = {};
};

size_t receiveBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t length = size * count;
    const qsizetype wanted = t->kind == ProbeKind::Picon ? kPictureSignatureBytes : 1;
    if (t->head.size() < wanted)
        t->head.append(data, qsizetype(std::min(length, size_t(wanted - t->head.size()))));
    t->bodyBytes += qint64(length);
    if (t->head.size() < wanted) return length;
    // Enough to decide: a live stream would never end by itself.
    t->stoppedEarly = true;
    return 0;
}

// Every header line of every answer, 1xx ones included, counts against one bound.
size_t receiveHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t length = size * count;
    t->headerBytes += qint64(length);
    if (t->headerBytes > HttpPeer::maxHeadBytes) return 0;
    // The blank line ends an answer's headers; only a final one (not 1xx) leads to a body.
    if (length <= 2 && (length == 0 || data[0] == '\r' || data[0] == '\n')) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->headersComplete = status >= 200;
    }
    return length;
}

// Once per request, on the connection it goes out on (a reused one included).
int connectionReady(void* user, char* address, char*, int, int)
{
    auto* t = static_cast<Transfer*>(user);
    t->connected = true;
    t->headersComplete = false;
    return t->guard.allowsRequest(address) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// Refuses a redirect into the local network before it connects at all.
curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* t = static_cast<Transfer*>(user);
    if (!t->guard.allowsConnection(&address->addr)) return CURL_SOCKET_BAD;
    t->socketOpened = true;
    std::memcpy(&t->address, &address->addr, std::min<size_t>(address->addrlen, sizeof t->address));
    const curl_socket_t s = ::socket(address->family, address->socktype, address->protocol);
    if (s == CURL_SOCKET_BAD && isLocalResourceError(errno)) t->localErrno = errno;
    return s;
}

// The probes that may run at once within the process's descriptor limit.
int jobsWithinDescriptorLimit(int jobs)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return jobs;
    const QDir open(QStringLiteral("/proc/self/fd"));
    const qint64 openNow = open.exists() ? qint64(open.count()) : 64;
    const qint64 room = qint64(limit.rlim_cur) - openNow - kSpareDescriptors;
    return int(std::clamp<qint64>(room / kDescriptorsPerJob, 1, jobs));
}

QString hostKey(const QUrl& url)
{
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return url.host() + QLatin1Char(':') + QString::number(url.port(tls ? 443 : 80));
}

void prepare(Transfer& t, const QByteArray& url, RedirectGuard::Origin origin, const CheckSettings& s,
             curl_slist* resolve)
{
    CURL* e = t.easy;
    curl_easy_reset(e);
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    // Outside input: never let a list or a redirect reach file:// or any other protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(s.maxRedirects));
    curl_easy_setopt(e, CURLOPT_USERAGENT, s.userAgent.constData());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(s.timeoutMs));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(s.timeoutMs));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, connectionReady);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, &t);
    curl_easy_setopt(e, CURLOPT_RESOLVE, resolve);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    t.head.clear();
    t.bodyBytes = 0;
    t.connected = false;
    t.stoppedEarly = false;
    t.headerBytes = 0;
    t.guard.begin(e, origin, s.testResolve);
    t.headersComplete = false;
    t.localErrno = 0;
    t.socketOpened = false;
    t.started = Clock::now();
    t.error[0] = '\0';
}

LocalFault localFaultOf(const Transfer& t, const TransferOutcome& o)
{
    const int code = o.curlCode;
    const bool unreached = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT;
    if (t.localErrno != 0 || isLocalResourceError(o.osErrno) ||
        (code == CURLE_OUT_OF_MEMORY && !t.connected) || (unreached && descriptorsRunOut()))
        return LocalFault::Resources;
    if (code == CURLE_COULDNT_CONNECT && isNoRouteError(o.osErrno) && t.socketOpened &&
        noRouteFromHere(reinterpret_cast<const sockaddr*>(&t.address)))
        return LocalFault::NoRoute;
    // libcurl gave up while the name was still being looked up.
    if (code == CURLE_OPERATION_TIMEDOUT && !t.socketOpened && o.redirects == 0)
        return LocalFault::NoNameAnswer;
    return LocalFault::None;
}

TransferOutcome outcomeOf(const Transfer& t, CURLcode code)
{
    TransferOutcome o;
    o.curlCode = code;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &o.httpStatus);
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &o.redirects);
    long osErrno = 0;
    curl_easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &osErrno);
    o.osErrno = int(osErrno);
    o.connected = t.connected;
    o.bodyBytes = t.bodyBytes;
    o.head = t.head;
    o.stoppedEarly = t.stoppedEarly;
    o.headerTooLarge = t.headerBytes > HttpPeer::maxHeadBytes;
    o.redirectedIntoLocalNetwork = t.guard.refused();
    o.headersComplete = t.headersComplete;
    o.localFault = localFaultOf(t, o);
    o.error = QString::fromUtf8(t.error[0] ? t.error : curl_easy_strerror(code));
    return o;
}

curl_slist* resolveList(const CheckSettings& s)
{
    curl_slist* list = nullptr;
    for (const QByteArray& entry : s.testResolve)
        list = curl_slist_append(list, entry.constData());
    return list;
}

// One run of the checker: the probes waiting, the transfers running, what each host did so far.
class Round
{
public:
    Round(CURLM* multi, const CheckSettings& settings, const std::vector<ProbeTarget>& targets,
          const LinkChecker::ResultHandler& onResult)
        : m_multi(multi), m_settings(settings), m_targets(targets), m_onResult(onResult),
          m_queue(settings.perHost), m_urls(targets.size()), m_origins(targets.size()),
          m_pool(size_t(settings.jobs)), m_resolve(resolveList(settings)),
          m_deadline(Clock::now() + std::chrono::milliseconds(settings.maxTimeMs))
    {
        for (size_t i = 0; i < targets.size(); ++i) {
            const QUrl url(targets[i].url);
            if (const std::optional<ProbeResult> verdict = verdictWithoutProbe(url)) {
                deliver(int(i), *verdict);
                continue;
            }
            m_urls[i] = url.toEncoded();
            m_origins[i] = RedirectGuard::originOf(url, settings.testResolve);
            m_queue.add(hostKey(url), int(i));
        }
        const size_t hosts = size_t(m_queue.hostCount());
        m_unansweredInARow.assign(hosts, 0);
        m_chargedMs.assign(hosts, 0);
        m_tried.assign(hosts, false);
        m_failedHere.assign(hosts, false);
        for (Transfer& t : m_pool)
            m_idle.push_back(&t);
    }

    ~Round()
    {
        for (Transfer& t : m_pool) {
            if (!t.easy) continue;
            curl_multi_remove_handle(m_multi, t.easy); // a no-op for the handles already removed
            curl_easy_cleanup(t.easy);
        }
        curl_slist_free_all(m_resolve);
    }

    // How long the check may still wait, at most maxMs; 0 once its time is up.
    int msLeft(int maxMs) const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        return int(std::clamp<long long>(left, 0, maxMs));
    }

    // The check's time is up: every URL not decided yet is left unchecked.
    void endInTime() { settleAll(notReachedInTime()); }

    // Starts what the bounds allow; false when nothing runs or waits for an answer any more.
    bool startWaiting()
    {
        // A lookup's thread counts as a probe's: a list of names that fail holds no more at once.
        while (!m_idle.empty() && m_lookups.size() < m_pool.size()) {
            const std::optional<HostQueue::Pick> pick = m_queue.next();
            if (!pick) break;
            if (!m_tried[size_t(pick->host)]) {
                m_tried[size_t(pick->host)] = true;
                ++m_hostsTried;
            }
            Transfer& t = *m_idle.back();
            if (!t.easy) t.easy = curl_easy_init();
            if (!t.easy) {
                m_queue.finished(pick->host);
                deliver(pick->item, localResourceLimit());
                failedHere(pick->host, localResourceLimit());
                continue;
            }
            m_idle.pop_back();
            t.target = pick->item;
            t.host = pick->host;
            t.kind = m_targets[size_t(pick->item)].kind;
            prepare(t, m_urls[size_t(pick->item)], m_origins[size_t(pick->item)], m_settings, m_resolve);
            curl_multi_add_handle(m_multi, t.easy);
            t.running = true;
        }
        return m_idle.size() < m_pool.size() || !m_lookups.empty();
    }

    // Decides the transfers that ended; false when none had.
    bool takeFinished()
    {
        bool any = false;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            release(*t); // msg is gone from here on
            const bool overBudget = charge(*t);
            const TransferOutcome outcome = outcomeOf(*t, code);
            if (outcome.curlCode == CURLE_COULDNT_RESOLVE_HOST && outcome.localFault == LocalFault::None)
                askResolver(*t, outcome);
            else
                decide(*t, outcome, overBudget);
            any = true;
        }
        return any;
    }

    // Decides the URLs whose name the resolver was asked about again; false when none was.
    bool takeAnswers()
    {
        bool any = false;
        for (size_t i = 0; i < m_lookups.size();) {
            const NameLookup::Answer answer = m_lookups[i].lookup->answer();
            if (answer == NameLookup::Answer::Pending && Clock::now() < m_lookups[i].deadline) {
                ++i;
                continue;
            }
            any = true;
            Lookup done = std::move(m_lookups[i]);
            m_lookups.erase(m_lookups.begin() + qsizetype(i));
            if (answer != NameLookup::Answer::NoSuchName) done.outcome.localFault = LocalFault::NoNameAnswer;
            const ProbeResult result = verdictOfTransfer(done.kind, done.outcome);
            for (int target : done.targets)
                deliver(target, result);
            if (done.host < 0) continue;
            settleHost(done.host, result);
            if (done.outcome.localFault != LocalFault::None) failedHere(done.host, result);
        }
        return any;
    }

    bool isDone() const
    {
        return m_idle.size() == m_pool.size() && !m_queue.hasWaiting() && m_lookups.empty();
    }

    // Why the check stopped before its end, empty when it did not.
    const QString& stopReason() const { return m_stopReason; }

private:
    // A name libcurl could not resolve, asked about again, and the URLs that wait for the answer.
    struct Lookup
    {
        std::unique_ptr<NameLookup> lookup;
        int host; // whose URLs all wait for it; -1 for a name reached by a redirect
        ProbeKind kind;
        TransferOutcome outcome;
        std::vector<int> targets;
        Clock::time_point deadline;
    };

    void release(Transfer& t)
    {
        curl_multi_remove_handle(m_multi, t.easy);
        t.running = false;
        m_queue.finished(t.host);
        m_idle.push_back(&t);
    }

    void deliver(int target, const ProbeResult& result)
    {
        // A provider's stream URL may carry its password in the query as well as the user part.
        if (result.status != LinkStatus::Alive) {
            const QString& url = m_targets[size_t(target)].url;
            qCInfo(lcCheck).noquote() << UrlCredentials::masked(url) << linkStatusName(result.status) << "-"
                                      << UrlCredentials::scrubbed(result.reason, url);
        }
        m_onResult(target, result);
    }

    void decide(const Transfer& t, const TransferOutcome& outcome, bool overBudget)
    {
        const ProbeResult result = verdictOfTransfer(t.kind, outcome);
        deliver(t.target, result);
        int& streak = m_unansweredInARow[size_t(t.host)];
        streak = leftUnanswered(outcome) ? streak + 1 : 0;
        if (failsForWholeHost(outcome))
            settleHost(t.host, result);
        else if (streak >= kUnansweredLimit)
            settleHost(t.host, hostNotAnswering());
        else if (overBudget)
            settleHost(t.host, hostTooSlow());
        if (outcome.localFault != LocalFault::None) failedHere(t.host, result);
    }

    // The host's other URLs wait for the answer too: their names are the same.
    void askResolver(const Transfer& t, const TransferOutcome& outcome)
    {
        const int host = outcome.redirects == 0 ? t.host : -1;
        if (host >= 0) {
            const auto same = std::find_if(m_lookups.begin(), m_lookups.end(),
                                           [host](const Lookup& l) { return l.host == host; });
            if (same != m_lookups.end()) {
                same->targets.push_back(t.target);
                return;
            }
        }
        char* url = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url);
        const QString name = url ? QUrl(QString::fromUtf8(url)).host() : QString();
        Lookup lookup{std::make_unique<NameLookup>(name, [multi = m_multi] { curl_multi_wakeup(multi); }),
                      host,
                      t.kind,
                      outcome,
                      {t.target},
                      Clock::now() + std::chrono::milliseconds(m_settings.timeoutMs)};
        if (host >= 0)
            for (int item : m_queue.takeWaiting(host))
                lookup.targets.push_back(item);
        m_lookups.push_back(std::move(lookup));
    }

    // What one probe learnt holds for every URL of the host still waiting or running.
    void settleHost(int host, const ProbeResult& result)
    {
        for (int item : m_queue.takeWaiting(host))
            deliver(item, result);
        for (Transfer& t : m_pool) {
            if (t.running && t.host == host) {
                release(t);
                deliver(t.target, result);
            }
        }
        settleLookups([host](const Lookup& l) { return l.host == host; }, result);
    }

    void settleAll(const ProbeResult& result)
    {
        for (int host = 0; host < m_queue.hostCount(); ++host)
            settleHost(host, result);
        settleLookups([](const Lookup&) { return true; }, result);
    }

    template <typename Which> void settleLookups(Which which, const ProbeResult& result)
    {
        std::vector<Lookup> settled;
        for (auto it = m_lookups.begin(); it != m_lookups.end();) {
            if (!which(*it)) {
                ++it;
                continue;
            }
            settled.push_back(std::move(*it));
            it = m_lookups.erase(it);
        }
        for (const Lookup& l : settled)
            for (int target : l.targets)
                deliver(target, result);
    }

    // Once most hosts tried fail on this machine's side, so would the rest: the check stops,
    // leaving them unchecked for the cause most of them failed of.
    void failedHere(int host, const ProbeResult& result)
    {
        if (m_failedHere[size_t(host)]) return;
        m_failedHere[size_t(host)] = true;
        ++m_hostsFailedHere;
        ++m_causes[result.reason];
        const int enough = std::min(kHostsFailedHereToStop, m_queue.hostCount());
        if (m_hostsFailedHere < enough || 2 * m_hostsFailedHere <= m_hostsTried) return;
        QString cause;
        int most = 0;
        for (auto it = m_causes.cbegin(); it != m_causes.cend(); ++it) {
            if (it.value() > most) {
                cause = it.key();
                most = it.value();
            }
        }
        m_stopReason = QCoreApplication::translate(
                           "LinkChecker", "The check stopped early: %1 for %2 of the %3 hosts tried, "
                                          "a fault on this machine's side, not the hosts'.")
                           .arg(QCoreApplication::translate("ProbeVerdict", cause.toUtf8()))
                           .arg(m_hostsFailedHere)
                           .arg(m_hostsTried);
        settleAll({LinkStatus::Unchecked, cause});
    }

    // Charges the host the whole time of the probe, however quick: true once it has used up its
    // budget. A threshold below which probes went free would let a host whose every probe is
    // just under it hold the check for as long as it has URLs.
    bool charge(const Transfer& t)
    {
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.started).count();
        qint64& charged = m_chargedMs[size_t(t.host)];
        charged += took;
        return charged > m_settings.hostBudgetMs;
    }

    CURLM* m_multi;
    const CheckSettings& m_settings;
    const std::vector<ProbeTarget>& m_targets;
    const LinkChecker::ResultHandler& m_onResult;
    HostQueue m_queue;
    std::vector<QByteArray> m_urls; // encoded, by target
    std::vector<RedirectGuard::Origin> m_origins;
    std::vector<int> m_unansweredInARow; // by host
    std::vector<qint64> m_chargedMs;     // by host
    std::vector<bool> m_tried;           // by host: a probe of it was started
    std::vector<bool> m_failedHere;      // by host
    int m_hostsTried = 0;
    int m_hostsFailedHere = 0;
    QHash<QString, int> m_causes; // of the hosts that failed here, by reason
    QString m_stopReason;
    std::vector<Lookup> m_lookups;
    std::vector<Transfer> m_pool;
    std::vector<Transfer*> m_idle;
    curl_slist* m_resolve;
    Clock::time_point m_deadline;
};

} // namespace

LinkChecker::LinkChecker(const CheckSettings& settings) : m_settings(settings)
{
    // Beyond the descriptor limit the probes would fail here, not at their hosts.
    m_settings.jobs = jobsWithinDescriptorLimit(std::max(1, m_settings.jobs));
    initCurl();
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, long(m_settings.jobs));
}

LinkChecker::~LinkChecker()
{
    curl_multi_cleanup(m_multi);
}

void LinkChecker::cancel()
{
    m_cancelled = true;
    curl_multi_wakeup(m_multi);
}

bool LinkChecker::run(const std::vector<ProbeTarget>& targets, const ResultHandler& onResult)
{
    Round round(m_multi, m_settings, targets, onResult);
    while (!m_cancelled && round.startWaiting()) {
        if (round.msLeft(1) == 0) {
            round.endInTime();
            break;
        }
        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        const bool finished = round.takeFinished();
        if (!round.takeAnswers() && !finished && !m_cancelled)
            curl_multi_poll(m_multi, nullptr, 0, round.msLeft(1000), nullptr);
    }
    m_stopReason = round.stopReason();
    return round.isDone();
}
