#pragma once

#include <QByteArray>

// How hard a check may press on the network.
struct CheckSettings
{
    int jobs = 32;        // probes running at once, in all
    int perHost = 4;      // probes running at once against one host and port
    int timeoutMs = 8000; // the whole probe of one URL, redirects included
    int maxRedirects = 5;
    // Many IPTV servers answer players and browsers only.
    QByteArray userAgent = "VLC/3.0.18 LibVLC/3.0.18";
};
