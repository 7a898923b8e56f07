#pragma once

#include <QString>

// One row of the service list. A service has no identity but its position.
struct Service
{
    QString name;
    QString url;   // stream URL, grid column "IPTV"
    QString picon; // picon URL, grid column "Picon"
    bool adult = false;

    bool operator==(const Service&) const = default;
};
