#include "LinkChecker.h"

#include "HostQueue.h"
#include "ProbeVerdict.h"

#include <QUrl>
#include <algorithm>
#include <mutex>

namespace {

constexpr int kUnansweredLimit = 4;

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
    char error[CURL_ERROR_SIZE] = {};
};

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

int connectionReady(void* user, char*, char*, int, int)
{
    static_cast<Transfer*>(user)->connected = true;
    return CURL_PREREQFUNC_OK;
}

QString hostKey(const QUrl& url)
{
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return url.host() + QLatin1Char(':') + QString::number(url.port(tls ? 443 : 80));
}

void prepare(Transfer& t, const QByteArray& url, const CheckSettings& s)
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
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    t.head.clear();
    t.bodyBytes = 0;
    t.connected = false;
    t.stoppedEarly = false;
    t.error[0] = '\0';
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
    o.error = QString::fromUtf8(t.error[0] ? t.error : curl_easy_strerror(code));
    return o;
}

// One run of the checker: the probes waiting, the transfers running, what each host did so far.
class Round
{
public:
    Round(CURLM* multi, const CheckSettings& settings, const std::vector<ProbeTarget>& targets,
          const LinkChecker::ResultHandler& onResult)
        : m_multi(multi), m_settings(settings), m_targets(targets), m_onResult(onResult),
          m_queue(settings.perHost), m_urls(targets.size()), m_pool(size_t(settings.jobs))
    {
        for (size_t i = 0; i < targets.size(); ++i) {
            const QUrl url(targets[i].url);
            if (const std::optional<ProbeResult> verdict = verdictWithoutProbe(url)) {
                onResult(int(i), *verdict);
                continue;
            }
            m_urls[i] = url.toEncoded();
            m_queue.add(hostKey(url), int(i));
        }
        m_unansweredInARow.assign(size_t(m_queue.hostCount()), 0);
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
    }

    // Starts what the bounds allow; false when nothing runs any more.
    bool startWaiting()
    {
        while (!m_idle.empty()) {
            const std::optional<HostQueue::Pick> pick = m_queue.next();
            if (!pick) break;
            Transfer& t = *m_idle.back();
            m_idle.pop_back();
            if (!t.easy) t.easy = curl_easy_init();
            t.target = pick->item;
            t.host = pick->host;
            t.kind = m_targets[size_t(pick->item)].kind;
            prepare(t, m_urls[size_t(pick->item)], m_settings);
            curl_multi_add_handle(m_multi, t.easy);
            t.running = true;
        }
        return m_idle.size() < m_pool.size();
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
            const TransferOutcome outcome = outcomeOf(*t, code);
            const ProbeResult result = verdictOfTransfer(t->kind, outcome);
            m_onResult(t->target, result);
            int& streak = m_unansweredInARow[size_t(t->host)];
            streak = leftUnanswered(outcome) ? streak + 1 : 0;
            if (failsForWholeHost(outcome))
                settleHost(t->host, result);
            else if (streak >= kUnansweredLimit)
                settleHost(t->host, hostNotAnswering());
            any = true;
        }
        return any;
    }

    bool isDone() const { return m_idle.size() == m_pool.size() && !m_queue.hasWaiting(); }

private:
    void release(Transfer& t)
    {
        curl_multi_remove_handle(m_multi, t.easy);
        t.running = false;
        m_queue.finished(t.host);
        m_idle.push_back(&t);
    }

    // What one probe learnt holds for every URL of the host still waiting or running.
    void settleHost(int host, const ProbeResult& result)
    {
        for (int item : m_queue.takeWaiting(host))
            m_onResult(item, result);
        for (Transfer& t : m_pool) {
            if (t.running && t.host == host) {
                release(t);
                m_onResult(t.target, result);
            }
        }
    }

    // A host that takes connections and answers nothing would hold each of its probes a whole
    // time-out, four at a time: once a round of them went unanswered, the rest of its URLs are
    // left unchecked rather than called dead.
    static ProbeResult hostNotAnswering()
    {
        return {
            LinkStatus::Unchecked,
            QStringLiteral("not checked: the host left %1 probes in a row unanswered").arg(kUnansweredLimit)};
    }

    CURLM* m_multi;
    const CheckSettings& m_settings;
    const std::vector<ProbeTarget>& m_targets;
    const LinkChecker::ResultHandler& m_onResult;
    HostQueue m_queue;
    std::vector<QByteArray> m_urls;      // encoded, by target
    std::vector<int> m_unansweredInARow; // by host
    std::vector<Transfer> m_pool;
    std::vector<Transfer*> m_idle;
};

} // namespace

LinkChecker::LinkChecker(const CheckSettings& settings) : m_settings(settings)
{
    m_settings.jobs = std::max(1, m_settings.jobs);
    initCurlOnce();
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
        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        if (!round.takeFinished() && !m_cancelled) curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    return round.isDone();
}
