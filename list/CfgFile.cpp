#include "CfgFile.h"

#include <QCoreApplication>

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

namespace {

int exportLimit(bool adminMode)
{
    return adminMode ? ExportLimitAdmin : ExportLimitNormal;
}

// The writer's walk over the list, in order: line(row) for each row that gets a line, until
// the file holds ExportLimit lines, and left(row, why) for a row that gets none (why empty:
// its stream URL is too long). Returns the first row the limit leaves out, or -1.
template <class Line, class Left> int walkRows(const ServiceList& list, int ExportLimit, Line line, Left left)
{
    int lines = 0;
    for (int row = 0; row < list.RowCount(); ++row) {
        if (lines == ExportLimit) return row;
        const ServiceTexts stored = list.texts(row);
        if (list.at(row).url.size() >= UrlLimit) {
            left(row, QString());
            continue;
        }
        // A line break or NUL would end the line early and cut the rest of the file off.
        QString why = LineExport::breakFault(stored.name, QT_TRANSLATE_NOOP("LineExport", "name"));
        if (why.isEmpty())
            why = LineExport::breakFault(stored.url, QT_TRANSLATE_NOOP("LineExport", "stream URL"));
        if (!why.isEmpty()) {
            left(row, why);
            continue;
        }
        line(row);
        ++lines;
    }
    return -1;
}

} // namespace

int Create_210(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList)
{
    const int ExportLimit = exportLimit(adminMode);
    LineList.lines.clear();
    LineList.lossyRows.clear();
    LineList.lines.reserve(std::min(list.RowCount(), ExportLimit));
    int skipped = 0;
    QString message;
    QList<int> broken;
    QStringList reasons;
    const int leftFrom = walkRows(
        list, ExportLimit,
        [&](int row) {
            LineList.lines.append(lineFor(list.at(row)));
            if (!LineList.canHold(LineList.lines.constLast())) LineList.lossyRows.append(row);
        },
        [&](int row, const QString& why) {
            if (why.isEmpty()) {
                ++skipped;
                return;
            }
            broken.append(row);
            reasons.append(why);
        });
    if (leftFrom >= 0)
        message = QCoreApplication::translate("CfgFile", "Service(s)  saved: %1").arg(ExportLimit);
    if (skipped > 0)
        message += QCoreApplication::translate("CfgFile", "\r\nService(s) not saved: %1").arg(skipped);
    if (!message.isEmpty()) prompts.information(message);
    if (!broken.isEmpty())
        prompts.warning(LineExport::notSavedText(broken, reasons, list,
                                                 QCoreApplication::translate("CfgFile", ".cfg file")));
    return ExportLimit;
}

int Create_260(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList)
{
    return Create_210(list, adminMode, prompts, LineList);
}

SaveLosses losses(const ServiceList& list, bool adminMode, const TextLines& LineList)
{
    SaveLosses out;
    const int ExportLimit = exportLimit(adminMode);
    out.leftFrom = walkRows(
        list, ExportLimit,
        [&](int row) {
            const Service s = list.at(row);
            unsigned what = 0;
            if (!LineList.canHold(s.name)) what |= ServiceLoss::NameCharacters;
            // The receiver reads ReadWindow code units after "I:": a blank, the URL, a blank, the name.
            const int kept = ReadWindow - 2 - int(s.url.size());
            if (s.name.size() > kept) what |= ServiceLoss::NameCut;
            if (what) out.services.append({row, what, kept});
        },
        [](int, const QString&) {});
    if (out.leftFrom >= 0) {
        out.leftCount = list.RowCount() - out.leftFrom;
        out.limit = ExportLimit;
    }
    return out;
}

QString lossyCharactersText(const QList<int>& rows, const ServiceList& list)
{
    return QCoreApplication::translate(
               "CfgFile", "The encoding of this file cannot hold some characters of %1 service(s): "
                          "they were written as \"?\".")
               .arg(rows.size()) +
           LineExport::firstRows(rows, list);
}

} // namespace CfgFile
