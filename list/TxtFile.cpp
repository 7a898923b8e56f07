#include "TxtFile.h"

#include <QCoreApplication>

#include "LineExport.h"
#include "LineImport.h"
#include "ServiceList.h"
#include "Trim.h"

namespace TxtFile {
namespace {

// Split at the first "#": the URL before it, the name (later "#" included) after it. The
// line is UTF-8, where "#" and the blanks trimmed are single bytes no other character holds.
std::optional<LineFields<QByteArrayView>> parseLine(QByteArrayView line)
{
    const qsizetype hash = line.indexOf('#');
    if (hash < 0) return std::nullopt;
    return LineFields<QByteArrayView>{trimmedView(line.sliced(hash + 1)), trimmedView(line.first(hash))};
}

// The first "#" ends the URL, so the URL may hold none; the file is UTF-8 without a mark,
// so a U+FEFF that begins its first line would be read back as one.
QString textListFault(const ServiceTexts& s)
{
    if (QString fault = LineExport::faultAsLine(s.name, QT_TRANSLATE_NOOP("LineExport", "name"));
        !fault.isEmpty())
        return fault;
    if (QString fault = LineExport::faultAsLine(s.url, QT_TRANSLATE_NOOP("LineExport", "stream URL"));
        !fault.isEmpty())
        return fault;
    if (s.url.contains('#')) return QCoreApplication::translate("TxtFile", "a \"#\" in the stream URL");
    if (s.url.startsWith("\xEF\xBB\xBF"))
        return QCoreApplication::translate(
            "TxtFile", "a U+FEFF at the start of the stream URL, read back as a byte-order mark");
    return {};
}

void writeLine(LineExport::Utf8Writer& out, const ServiceTexts& s)
{
    out.append(s.url);
    out.append(QLatin1StringView("#"));
    out.append(s.name);
    out.append(QLatin1StringView("\n"));
}

} // namespace

bool writeTextList(const ServiceList& list, const PlaylistEnds&, Prompts& prompts, QIODevice& out)
{
    return LineExport::exportEach(list, prompts, {}, textListFault, writeLine,
                                  QCoreApplication::translate("TxtFile", "text list"), out);
}

bool keepsWhole(const ServiceTexts& service)
{
    return textListFault(service).isEmpty() && service.picon.isEmpty() && !service.adult &&
           service.extras.isEmpty();
}

ReadOutcome FillAllFromTxt(LineStream& LineList, ImportFrame& frame, ReadNotes&)
{
    return importEachLine(LineList, frame, parseLine);
}

ReadOutcome readPart(PartLines& lines, ParsedPart& part, bool)
{
    return readEachLine(lines, part, parseLine);
}

} // namespace TxtFile
