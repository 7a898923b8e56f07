/*
 * Turns the losses of a save into the text of an information box. The rows to name are gathered
 * with a reason each, first the services saved with losses, then those a limit left out.
 * LineExport gets both lists, which must stay in step, and the total.
 */
#include "SaveLosses.h"

#include <QCoreApplication>

#include "LineExport.h"

#include <QStringList>
#include <algorithm>

bool SaveLosses::namesLostCharacters() const
{
    return std::any_of(services.begin(), services.end(),
                       [](const ServiceLoss& s) { return s.what & ServiceLoss::NameCharacters; });
}

namespace SaveLossesText {
namespace {

QString reasonOf(const ServiceLoss& loss, const SaveLosses& losses)
{
    // what is a set of flags, so one service can give several parts. The name's cut is its own,
    // while both URLs share urlWidth.
    QStringList parts;
    if (loss.what & ServiceLoss::NameCharacters)
        parts << QCoreApplication::translate("SaveLosses",
                                             "characters of the name that the file cannot store");
    if (loss.what & ServiceLoss::NameCut)
        parts
            << QCoreApplication::translate("SaveLosses", "the name cut to %1 characters").arg(loss.nameKept);
    if (loss.what & ServiceLoss::UrlCut)
        parts << QCoreApplication::translate("SaveLosses", "the stream URL cut to %1 characters")
                     .arg(losses.urlWidth);
    if (loss.what & ServiceLoss::PiconCut)
        parts << QCoreApplication::translate("SaveLosses", "the picon URL cut to %1 characters")
                     .arg(losses.urlWidth);
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString of(const SaveLosses& losses, const ServiceList& list, const QString& latinNames)
{
    if (losses.empty()) return {};
    QList<int> rows;
    QStringList reasons;
    for (const ServiceLoss& loss : losses.services) {
        if (rows.size() == Named) break;
        rows << loss.row;
        reasons << reasonOf(loss, losses);
    }
    // Fills the places still free: with 7 services above and 5 left out, 3 of the 5 are named and
    // the total is 12. A leftFrom of -1 ends the loop at once.
    for (int row = losses.leftFrom;
         rows.size() < Named && row >= 0 && row < losses.leftFrom + losses.leftCount; ++row) {
        rows << row;
        reasons << QCoreApplication::translate("SaveLosses", "not saved: the file holds %1 services at most")
                       .arg(losses.limit);
    }
    QString text =
        QCoreApplication::translate("SaveLosses", "The file could not hold %1 service(s) as they are:")
            .arg(losses.count());
    text += LineExport::firstRows(rows, list, reasons, Named, losses.count());
    // Looks at all the services with losses, so the hint can appear though no named row lost
    // characters.
    if (losses.namesLostCharacters()) text += QStringLiteral("\r\n") + latinNames;
    return text;
}

} // namespace SaveLossesText
