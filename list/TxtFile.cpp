#include "TxtFile.h"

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

// The first "#" ends the URL, so the URL may hold none.
bool textListCarries(const ServiceTexts& s)
{
    return LineExport::carriesAsLine(s.name) && LineExport::carriesAsLine(s.url) && !s.url.contains('#');
}

void writeLine(LineExport::Utf8Writer& out, const ServiceTexts& s)
{
    out.append(s.url);
    out.append(QLatin1StringView("#"));
    out.append(s.name);
    out.append(QLatin1StringView("\n"));
}

} // namespace

QByteArray writeTextList(const ServiceList& list, Prompts& prompts)
{
    return LineExport::exportEach(
        list, prompts, {}, textListCarries, writeLine,
        QStringLiteral("a text list cannot hold a line break or blanks at either end "
                       "of a name or stream URL, or a \"#\" in a stream URL."));
}

bool keepsWhole(const ServiceTexts& service)
{
    return textListCarries(service) && service.picon.isEmpty() && !service.adult;
}

ReadOutcome FillAllFromTxt(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts)
{
    return importEachLine(LineList, list, mergeMode, prompts, parseLine);
}

} // namespace TxtFile
