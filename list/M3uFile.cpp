#include "M3uFile.h"

#include "LineExport.h"
#include "LineStream.h"
#include "ReadNotes.h"
#include "ServiceList.h"
#include "Trim.h"

#include <string>
#include <string_view>

namespace M3uFile {
namespace {

// The reader works on the lines' UTF-8: every mark it looks for is ASCII, which no byte of
// a longer UTF-8 character can be mistaken for.
constexpr QByteArrayView kHeader = "#EXTM3U";
constexpr QByteArrayView kInfo = "#EXTINF:";
constexpr QByteArrayView kLogo = "tvg-logo=\"";

// After the first comma that stands outside the attributes' quoted values, trimmed. When
// the quotes do not pair up, the line's first comma counts; without any comma that counts,
// the name is the whole line.
QByteArrayView nameOf(QByteArrayView info)
{
    const qsizetype first = info.indexOf(',');
    if (first < 0) return info;
    qsizetype from = 0;
    qsizetype comma = first;
    while (comma >= 0) {
        const qsizetype open = info.first(comma).indexOf('"', from);
        if (open < 0) return trimmedView(info.sliced(comma + 1));
        const qsizetype close = info.indexOf('"', open + 1);
        if (close < 0) break;
        from = close + 1;
        comma = info.indexOf(',', from);
    }
    const bool quotesPair = info.sliced(from).count('"') % 2 == 0;
    return quotesPair ? info : trimmedView(info.sliced(first + 1));
}

// Where needle starts in text, or -1. std::string_view's search scans for the first byte
// with memchr; Qt's rolling hash costs several times as much on lines this short.
qsizetype find(QByteArrayView text, QByteArrayView needle)
{
    const size_t at = std::string_view(text.data(), size_t(text.size()))
                          .find(std::string_view(needle.data(), size_t(needle.size())));
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

// The text between tvg-logo=" and the next double quote, untrimmed; empty without both.
QByteArrayView logoOf(QByteArrayView info)
{
    const qsizetype tag = find(info, kLogo);
    if (tag < 0) return {};
    const QByteArrayView value = info.sliced(tag + kLogo.size());
    const qsizetype quote = value.indexOf('"');
    return quote < 0 ? QByteArrayView() : value.first(quote);
}

bool isDirective(QByteArrayView trimmed)
{
    return trimmed.startsWith('#');
}

// After the header: each info line with the first line after it that is not a directive as
// its URL, up to the end. Directives and comments elsewhere are passed over quietly, other
// lines with a note; the next info line before any URL leaves the URL empty.
ReadOutcome readEntries(LineStream& LineList, ImportFrame& frame, ReadNotes& notes)
{
    std::string infoFields; // the info line's name and logo: its view dies with the next line
    QByteArrayView line;
    bool more = LineList.nextUtf8(line);
    while (more) {
        const QByteArrayView info = trimmedView(line);
        if (!info.startsWith(kInfo)) {
            if (!isDirective(info)) notes.passOver(info);
            more = LineList.nextUtf8(line);
            continue;
        }
        const QByteArrayView name = nameOf(info);
        const QByteArrayView logo = logoOf(info);
        infoFields.assign(name.data(), size_t(name.size()));
        infoFields.append(logo.data(), size_t(logo.size()));
        frame.expect(QByteArrayView(infoFields.data(), name.size()));
        QByteArrayView url;
        bool urlLine = false;
        for (;;) {
            if (!LineList.nextUtf8(line)) {
                frame.showError(missingUrlLineText());
                return ReadOutcome::Abandoned;
            }
            const QByteArrayView next = trimmedView(line);
            if (next.startsWith(kInfo)) break;
            if (!isDirective(next)) {
                url = next;
                urlLine = true;
                break;
            }
        }
        const QByteArrayView fields(infoFields.data(), qsizetype(infoFields.size()));
        frame.take(ServiceTexts{fields.first(name.size()), url, fields.sliced(name.size()), false});
        if (urlLine) more = LineList.nextUtf8(line);
    }
    return ReadOutcome::Completed;
}

// The header alone, or followed by a blank and the document's attributes.
bool isHeader(QByteArrayView trimmed)
{
    return trimmed.startsWith(kHeader) && (trimmed.size() == kHeader.size() ||
                                           trimmed[kHeader.size()] == ' ' || trimmed[kHeader.size()] == '\t');
}

// The logo ends at the next quote, so a picon may hold none; an empty URL line would be
// dropped as blank, and one that begins with "#" passed over as a directive.
QString playlistFault(const ServiceTexts& s)
{
    if (QString fault = LineExport::faultAsLine(s.name, "name"); !fault.isEmpty()) return fault;
    if (s.url.isEmpty()) return QStringLiteral("an empty stream URL");
    if (s.url.startsWith('#')) return QStringLiteral("a stream URL that begins with \"#\"");
    if (QString fault = LineExport::faultAsLine(s.url, "stream URL"); !fault.isEmpty()) return fault;
    if (QString fault = LineExport::faultInLine(s.picon, "picon URL"); !fault.isEmpty()) return fault;
    if (s.picon.contains('"')) return QStringLiteral("a double quote in the picon URL");
    return {};
}

void writeEntry(LineExport::Utf8Writer& out, const ServiceTexts& s)
{
    out.append(QLatin1StringView("#EXTINF:-1"));
    // Without an attribute of our own, one in the name would be read as the picon.
    if (!s.picon.isEmpty() || find(s.name, kLogo) >= 0) {
        out.append(QLatin1StringView(" tvg-logo=\""));
        out.append(s.picon);
        out.append(QLatin1StringView("\""));
    }
    out.append(QLatin1StringView(","));
    out.append(s.name);
    out.append(QLatin1StringView("\n"));
    out.append(s.url);
    out.append(QLatin1StringView("\n"));
}

} // namespace

QByteArray writePlaylist(const ServiceList& list, Prompts& prompts)
{
    return LineExport::exportEach(list, prompts, QLatin1StringView("#EXTM3U\n"), playlistFault, writeEntry,
                                  QStringLiteral("playlist"));
}

bool keepsWhole(const ServiceTexts& service)
{
    return playlistFault(service).isEmpty() && !service.adult;
}

QString emptyPlaylistText()
{
    return QStringLiteral("The M3u file holds no line at all: import abandoned");
}

QString missingUrlLineText()
{
    return QStringLiteral("The M3u file ends with an #EXTINF line without the URL line that must follow it: "
                          "import abandoned, the services read before it are kept");
}

ReadOutcome FillAllFromM3u(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           ReadNotes& notes)
{
    ImportFrame frame(list, mergeMode, prompts);
    frame.start();
    QByteArrayView line;
    if (!LineList.nextUtf8(line)) {
        frame.showError(emptyPlaylistText());
        return ReadOutcome::Abandoned;
    }
    ReadOutcome outcome = ReadOutcome::FormatError;
    if (const QByteArrayView header = trimmedView(line); isHeader(header)) {
        notes.playlistAttributes = header.sliced(kHeader.size()).toByteArray();
        outcome = readEntries(LineList, frame, notes);
    } else {
        frame.showError(QStringLiteral("This is not a valid M3u file "));
    }
    if (outcome == ReadOutcome::Abandoned) return outcome;
    frame.report();
    frame.selectFirst();
    return outcome;
}

} // namespace M3uFile
