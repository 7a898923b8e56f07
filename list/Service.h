#pragma once

#include <QByteArray>
#include <QString>

// One row of the service list. A service has no identity but its position.
struct Service
{
    QString name;
    QString url;   // stream URL, grid column "IPTV"
    QString picon; // picon URL, grid column "Picon"
    bool adult = false;
    // A playlist entry's other attributes and directive lines, UTF-8 (PlaylistExtras); empty
    // for services from any other format.
    QByteArray extras = {};

    bool operator==(const Service&) const = default;
};
