#pragma once

#include <QString>

// What a probe learnt about one URL. LinkStatus.cpp indexes arrays by it: keep the order.
enum class LinkStatus {
    Alive,     // answered 2xx with a body (a picture, for a picon)
    Dead,      // no such name, refused, not found, gone, no answer in time, empty body ...
    Blocked,   // the server is there but refuses us (401, 403, 407, 429, 451)
    Unchecked, // no URL, a scheme the checker cannot probe, a certificate it cannot trust
};

struct ProbeResult
{
    LinkStatus status = LinkStatus::Unchecked;
    QString reason; // why, in a few words; empty when alive

    bool operator==(const ProbeResult&) const = default;
};

// "alive", "dead", "blocked", "unchecked".
QString linkStatusName(LinkStatus status);

// How many links ended in each status.
struct StatusCounts
{
    int alive = 0;
    int dead = 0;
    int blocked = 0;
    int unchecked = 0;

    void add(LinkStatus status);
    bool operator==(const StatusCounts&) const = default;
};
