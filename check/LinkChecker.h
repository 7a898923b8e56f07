#pragma once

#include "CheckSettings.h"
#include "LinkStatus.h"
#include "ProbeTarget.h"

#include <QString>
#include <atomic>
#include <curl/curl.h>
#include <functional>
#include <vector>

// Probes URLs concurrently on libcurl's multi interface, on the thread that calls run().
// An http or https URL gets a GET that stops after the first bytes of the body (many IPTV
// servers refuse HEAD); every other scheme is left unchecked. One checker serves one check.
class LinkChecker
{
public:
    explicit LinkChecker(const CheckSettings& settings = {});
    ~LinkChecker();
    LinkChecker(const LinkChecker&) = delete;
    LinkChecker& operator=(const LinkChecker&) = delete;

    using ResultHandler = std::function<void(int target, const ProbeResult& result)>;

    // Decides the targets, calling onResult once for each as soon as it is known, on the calling
    // thread, in no fixed order. False when cancel() came first: the targets not yet decided
    // then get no result.
    bool run(const std::vector<ProbeTarget>& targets, const ResultHandler& onResult);

    // From any thread while the checker lives: run() returns soon, and a later run() at once.
    void cancel();

    // Why the last run() stopped before probing everything although nobody cancelled it (most
    // hosts failed on this machine's side: no network, no resolver), in a sentence; empty when it
    // did not. The targets it did not probe then are unchecked.
    const QString& stopReason() const { return m_stopReason; }

private:
    CheckSettings m_settings;
    CURLM* m_multi;
    std::atomic<bool> m_cancelled{false};
    QString m_stopReason;
};
