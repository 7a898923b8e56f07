#pragma once

#include "HttpPeer.h"

#include <QByteArray>
#include <QList>

// How hard a check may press on the network.
struct CheckSettings
{
    int jobs = 32;        // probes running at once, in all (fewer when descriptors are short)
    int perHost = 4;      // probes running at once against one host and port
    int timeoutMs = 8000; // the whole probe of one URL, redirects included
    int maxRedirects = 5;
    // The whole check: what is not probed by then is left unchecked.
    int maxTimeMs = 15 * 60 * 1000;
    // The time a host's probes may spend, in all, before its other URLs are left unchecked: its
    // perHost probes side by side for a minute, so one slow host holds the check that long at most.
    int hostBudgetMs = 4 * 60 * 1000;
    QByteArray userAgent = HttpPeer::userAgent;
    // Tests only: libcurl resolve entries ("name:port:address"). Such a name counts as a public
    // host whatever address it is given, so a test can stand a public site on 127.0.0.1.
    QList<QByteArray> testResolve;
};
