#pragma once

#include <QList>
#include <QString>

class ServiceList;

// What a receiver's file could not hold of one service it was given.
struct ServiceLoss
{
    enum What : unsigned {
        NameCharacters = 1, // characters the file cannot store, written as others
        NameCut = 2,        // longer than the file keeps
        UrlCut = 4,
        PiconCut = 8,
    };
    int row;
    unsigned what;
    int nameKept = 0; // with NameCut: the code units of the name the file keeps
};

// What a receiver's file could not hold of the list, service by service; the formats that
// lose nothing have none. The services a limit left out are the last ones: the rows from
// leftFrom on.
struct SaveLosses
{
    QList<ServiceLoss> services; // ascending rows, all before leftFrom
    int leftFrom = -1;           // -1 when the limit left nothing out or its own box counts it
    int leftCount = 0;
    int limit = 0;    // the ExportLimit that left them out
    int urlWidth = 0; // where UrlCut and PiconCut cut

    qsizetype count() const { return services.size() + leftCount; }
    bool empty() const { return count() == 0; }
    bool namesLostCharacters() const;
};

namespace SaveLossesText {

// The most services the box names.
constexpr int Named = 10;

// The information box after a save that lost something: the count, then the first services
// by row number and name with what each lost, then, when names lost characters, the hint
// latinNames (how to write them in Latin letters). Empty when nothing was lost.
QString of(const SaveLosses& losses, const ServiceList& list, const QString& latinNames);

} // namespace SaveLossesText
