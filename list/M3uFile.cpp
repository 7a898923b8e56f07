#include "M3uFile.h"

#include "LineExport.h"
#include "LineImport.h"
#include "LineStream.h"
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

// After the first comma of the trimmed info line, trimmed; the whole line without a comma.
QByteArrayView nameOf(QByteArrayView info)
{
    const qsizetype comma = info.indexOf(',');
    return comma < 0 ? info : trimmedView(info.sliced(comma + 1));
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

// After the header: the pairs of an info line and its URL line, up to the end or the first fault.
ReadOutcome readPairs(LineStream& LineList, ImportFrame& frame)
{
    std::string infoFields; // the info line's name and logo: its view dies with the next line
    QByteArrayView line;
    while (LineList.nextUtf8(line)) {
        const QByteArrayView info = trimmedView(line);
        if (!info.startsWith(kInfo)) {
            frame.showError(formatErrorText());
            return ReadOutcome::FormatError;
        }
        const QByteArrayView name = nameOf(info);
        const QByteArrayView logo = logoOf(info);
        infoFields.assign(name.data(), size_t(name.size()));
        infoFields.append(logo.data(), size_t(logo.size()));
        frame.expect(QByteArrayView(infoFields.data(), name.size()));
        if (!LineList.nextUtf8(line)) {
            frame.showError(missingUrlLineText());
            return ReadOutcome::Abandoned;
        }
        const QByteArrayView fields(infoFields.data(), qsizetype(infoFields.size()));
        frame.take(
            ServiceTexts{fields.first(name.size()), trimmedView(line), fields.sliced(name.size()), false});
    }
    return ReadOutcome::Completed;
}

// The name starts after the info line's first comma and the logo ends at the next quote, so
// neither may be in a picon; an empty URL line would be dropped as blank.
bool playlistCarries(const ServiceTexts& s)
{
    return LineExport::carriesAsLine(s.name) && !s.url.isEmpty() && LineExport::carriesAsLine(s.url) &&
           LineExport::carriesInLine(s.picon) && !s.picon.contains(',') && !s.picon.contains('"');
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
    return LineExport::exportEach(
        list, prompts, QLatin1StringView("#EXTM3U\n"), playlistCarries, writeEntry,
        QStringLiteral("a playlist cannot hold a line break or blanks at either end "
                       "of a name or stream URL, an empty stream URL, or a comma or "
                       "double quote in a picon URL."));
}

bool keepsWhole(const ServiceTexts& service)
{
    return playlistCarries(service) && !service.adult;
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

ReadOutcome FillAllFromM3u(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts)
{
    ImportFrame frame(list, mergeMode, prompts);
    frame.start();
    QByteArrayView line;
    if (!LineList.nextUtf8(line)) {
        frame.showError(emptyPlaylistText());
        return ReadOutcome::Abandoned;
    }
    ReadOutcome outcome = ReadOutcome::FormatError;
    if (trimmedView(line) == kHeader)
        outcome = readPairs(LineList, frame);
    else
        frame.showError(QStringLiteral("This is not a valid M3u file "));
    if (outcome == ReadOutcome::Abandoned) return outcome;
    frame.report();
    frame.selectFirst();
    return outcome;
}

} // namespace M3uFile
