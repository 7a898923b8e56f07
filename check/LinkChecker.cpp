#include "LinkChecker.h"

#include "HostQueue.h"
#include "ProbeVerdict.h"

#include <QUrl>
#include <algorithm>
#include <mutex>

namespace {

struct Transfer
{
    CURL* easy = nullptr;
    int target = -1;
    int host = -1;
    ProbeKind kind = ProbeKind::Stream;
    QByteArray head;
    qint64 bodyBytes = 0;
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
    HostQueue queue(m_settings.perHost);
    std::vector<QByteArray> urls(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const QUrl url(targets[i].url);
        if (const std::optional<ProbeResult> verdict = verdictWithoutProbe(url)) {
            onResult(int(i), *verdict);
            continue;
        }
        urls[i] = url.toEncoded();
        queue.add(hostKey(url), int(i));
    }

    std::vector<Transfer> pool(size_t(m_settings.jobs));
    std::vector<Transfer*> idle;
    for (Transfer& t : pool)
        idle.push_back(&t);
    int active = 0;
    while (!m_cancelled) {
        while (!idle.empty()) {
            const std::optional<HostQueue::Pick> pick = queue.next();
            if (!pick) break;
            Transfer& t = *idle.back();
            idle.pop_back();
            if (!t.easy) t.easy = curl_easy_init();
            t.target = pick->item;
            t.host = pick->host;
            t.kind = targets[size_t(pick->item)].kind;
            prepare(t, urls[size_t(pick->item)], m_settings);
            curl_multi_add_handle(m_multi, t.easy);
            ++active;
        }
        if (active == 0) break;

        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        bool ended = false;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            curl_multi_remove_handle(m_multi, t->easy); // msg is gone from here on
            const TransferOutcome outcome = outcomeOf(*t, code);
            const ProbeResult result = verdictOfTransfer(t->kind, outcome);
            onResult(t->target, result);
            if (failsForWholeHost(outcome))
                for (int item : queue.takeWaiting(t->host))
                    onResult(item, result);
            queue.finished(t->host);
            idle.push_back(t);
            --active;
            ended = true;
        }
        if (!ended && !m_cancelled) curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }

    for (Transfer& t : pool) {
        if (!t.easy) continue;
        curl_multi_remove_handle(m_multi, t.easy); // a no-op for the handles already removed
        curl_easy_cleanup(t.easy);
    }
    return active == 0 && !queue.hasWaiting();
}
