#include "CfgFile.h"

#include "LineExport.h"
#include "LineImport.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "TextLines.h"
#include "Trim.h"

namespace CfgFile {
namespace {

// The code units after the first "I:" (at most ReadWindow), trimmed; the first blank splits
// the stream URL from the name, and without a blank it is all name.
std::optional<LineFields<QStringView>> parseWindow(QStringView window)
{
    const QStringView rest = trimmedView(window);
    const qsizetype blank = rest.indexOf(u' ');
    if (blank < 0) return LineFields<QStringView>{rest, {}};
    return LineFields<QStringView>{trimmedView(rest.sliced(blank + 1)), trimmedView(rest.first(blank))};
}

// "I: URL NAME", the name with blanks as "_" and a to z in capitals (nothing else changes).
QString lineFor(const Service& s)
{
    QString line;
    line.reserve(4 + s.url.size() + s.name.size());
    line += QLatin1String("I: ");
    line += s.url;
    line += u' ';
    for (QChar c : s.name) {
        const char16_t u = c.unicode();
        line += u == u' ' ? u'_' : u >= u'a' && u <= u'z' ? QChar(u - u'a' + u'A') : c;
    }
    return line;
}

} // namespace

ReadOutcome FillAllFromCFG(LineStream& LineList, ImportFrame& frame, ReadNotes&)
{
    return importEachLine(LineList, frame, QLatin1StringView("I:"), ReadWindow, parseWindow);
}

int Create_210(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList)
{
    const int ExportLimit = adminMode ? ExportLimitAdmin : ExportLimitNormal;
    LineList.lines.clear();
    LineList.lossyRows.clear();
    LineList.lines.reserve(std::min(list.RowCount(), ExportLimit));
    int skipped = 0;
    QString message;
    // A line break or NUL would end the line early and cut the rest of the file off.
    QList<int> broken;
    QStringList reasons;
    for (int row = 0; row < list.RowCount(); ++row) {
        const Service& s = list.at(row);
        if (LineList.lines.size() == ExportLimit) {
            message = QStringLiteral("Service(s)  saved: %1").arg(ExportLimit);
            break;
        }
        if (s.url.size() >= UrlLimit) {
            ++skipped;
            continue;
        }
        const ServiceTexts stored = list.texts(row);
        QString why = LineExport::breakFault(stored.name, "name");
        if (why.isEmpty()) why = LineExport::breakFault(stored.url, "stream URL");
        if (!why.isEmpty()) {
            broken.append(row);
            reasons.append(why);
            continue;
        }
        LineList.lines.append(lineFor(s));
        if (!LineList.canHold(LineList.lines.constLast())) LineList.lossyRows.append(row);
    }
    if (skipped > 0) message += QStringLiteral("\r\nService(s) not saved: %1").arg(skipped);
    if (!message.isEmpty()) prompts.information(message);
    if (!broken.isEmpty())
        prompts.warning(LineExport::notSavedText(broken, reasons, list, QStringLiteral(".cfg file")));
    return ExportLimit;
}

int Create_260(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList)
{
    return Create_210(list, adminMode, prompts, LineList);
}

QString lossyCharactersText(const QList<int>& rows, const ServiceList& list)
{
    return QStringLiteral("The encoding of this file cannot hold some characters of %1 service(s): "
                          "they were written as \"?\".")
               .arg(rows.size()) +
           LineExport::firstRows(rows, list);
}

} // namespace CfgFile
