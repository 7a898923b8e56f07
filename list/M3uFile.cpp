#include "M3uFile.h"

#include <QCoreApplication>

#include "AsciiText.h"
#include "LineExport.h"
#include "LineStream.h"
#include "ParsedPart.h"
#include "PartLines.h"
#include "PlaylistExtras.h"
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
    // One pass from quote to comma: a quote opens or closes a value.
    const char* const end = info.data() + info.size();
    const char* firstComma = nullptr;
    bool quoted = false;
    for (const char* p = findAnyOf<'"', ','>(info.data(), end); p < end;
         p = findAnyOf<'"', ','>(p + 1, end)) {
        if (*p == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            return trimmedView(info.sliced(p + 1 - info.data()));
        } else if (!firstComma) {
            firstComma = p;
        }
    }
    return quoted && firstComma ? trimmedView(info.sliced(firstComma + 1 - info.data())) : info;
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

// Whether the export would write the same info line for the service without extras: a
// plain "-1," gets the tvg-logo the service needs either way.
bool isPlainPrefix(QByteArrayView plain, QByteArrayView name, QByteArrayView picon)
{
    if (plain == QByteArrayView("-1,")) return true;
    return plain == QByteArrayView("-1 tvg-logo=\"\",") && (!picon.isEmpty() || find(name, kLogo) >= 0);
}

// The info line up to its name, with the logo's value (at logo, a view into info) cut out
// where the line gives it before the name; empty when the name is the whole line.
void appendInfoPrefix(QByteArrayView info, QByteArrayView name, QByteArrayView logo, std::string& plain)
{
    if (name.data() == info.data()) return;
    const char* start = info.data() + kInfo.size();
    const char* end = name.data();
    // An empty logo may also mean an unclosed quote: the value ends at a closing quote.
    const bool cut =
        logo.data() != nullptr && logo.data() + logo.size() < end && logo.data()[logo.size()] == '"';
    if (!cut) {
        plain.append(start, size_t(end - start));
        return;
    }
    plain.append(start, size_t(logo.data() - start));
    plain.append(logo.data() + logo.size(), size_t(end - logo.data() - logo.size()));
}

// A scratch text that grew for one very long entry gives its memory back, so the entry's
// stored copy does not come on top of it.
void releaseIfLarge(std::string& scratch)
{
    constexpr size_t kKept = 1024 * 1024;
    if (scratch.capacity() > kKept) std::string().swap(scratch);
}

// The text ran out while an entry waited for its URL line: at the end of the file the read is
// abandoned, while at the end of a part the next part begins with an info line.
bool textEnded(const LineStream&)
{
    return true;
}

bool textEnded(const PartLines& lines)
{
    return lines.textEnded();
}

// The first part held only blank lines: the line that stands in the header's place is the
// next part's first, an info line.
void readNextPartsFirstLine(LineStream&) {}

void readNextPartsFirstLine(PartLines& lines)
{
    lines.countLineAfterPart();
}

// After the header: each info line with the first line after it that is not a directive as
// its URL, up to the end. The info line's attributes and the directives between it and the
// URL are the service's extras. Directives and comments elsewhere stay where they stand:
// before the first entry with the header, later ones before the next entry (in its extras)
// or at the end. Other lines are passed over with a note; the next info line before any
// URL leaves the URL empty.
template <typename Lines, typename Entries>
ReadOutcome readEntries(Lines& LineList, Entries& frame, ReadNotes& notes)
{
    std::string infoFields; // the info line's name and logo: its view dies with the next line
    std::string plain, extras;
    std::string outside; // the comment lines since the last entry, "LINE\n" each
    bool entrySeen = false;
    QByteArrayView line;
    bool more = LineList.nextUtf8(line);
    while (more) {
        const QByteArrayView info = trimmedView(line);
        if (!info.startsWith(kInfo)) {
            if (!isDirective(info)) {
                notes.passOver(info);
            } else if (!entrySeen) {
                notes.playlist.head.append('\n').append(info);
            } else {
                outside.append(info.data(), size_t(info.size()));
                outside += '\n';
            }
            more = LineList.nextUtf8(line);
            continue;
        }
        entrySeen = true;
        const QByteArrayView name = nameOf(info);
        const QByteArrayView logo = logoOf(info);
        plain.clear();
        appendInfoPrefix(info, name, logo, plain);
        infoFields.assign(name.data(), size_t(name.size()));
        infoFields.append(logo.data(), size_t(logo.size()));
        const QByteArrayView fields(infoFields.data(), qsizetype(infoFields.size()));
        // The plain info line is no extra: one way to write each entry, so a playlist read
        // from an export holds what the list it came from held.
        if (isPlainPrefix(QByteArrayView(plain.data(), qsizetype(plain.size())), fields.first(name.size()),
                          fields.sliced(name.size())))
            plain.clear();
        QByteArrayView url;
        bool urlLine = false;
        for (;;) {
            if (!LineList.nextUtf8(line)) {
                if (textEnded(LineList)) {
                    frame.showError(missingUrlLineText());
                    return ReadOutcome::Abandoned;
                }
                more = false;
                break;
            }
            const QByteArrayView next = trimmedView(line);
            if (next.startsWith(kInfo)) break;
            if (!isDirective(next)) {
                url = next;
                urlLine = true;
                break;
            }
            plain += '\n';
            plain.append(next.data(), size_t(next.size()));
        }
        PlaylistExtras::appendBeforeEntry(QByteArrayView(outside.data(), qsizetype(outside.size())), plain);
        outside.clear();
        releaseIfLarge(outside);
        extras.clear();
        if (!plain.empty())
            PlaylistExtras::compact(QByteArrayView(plain.data(), qsizetype(plain.size())),
                                    fields.first(name.size()), extras);
        releaseIfLarge(plain);
        frame.take(ServiceTexts{fields.first(name.size()), url, fields.sliced(name.size()), false,
                                QByteArrayView(extras.data(), qsizetype(extras.size()))});
        releaseIfLarge(infoFields);
        releaseIfLarge(extras);
        if (urlLine) more = LineList.nextUtf8(line);
    }
    notes.playlist.tail = QByteArray(outside.data(), qsizetype(outside.size()));
    return ReadOutcome::Completed;
}

// The header alone, or followed by a blank and the document's attributes.
bool isHeader(QByteArrayView trimmed)
{
    return trimmed.startsWith(kHeader) && (trimmed.size() == kHeader.size() ||
                                           trimmed[kHeader.size()] == ' ' || trimmed[kHeader.size()] == '\t');
}

// The info line of a service with extras: their info part with the picon in its tvg-logo
// place (or a tvg-logo attribute before the name's comma, where the service has a picon and
// the part none), then the name; their directive lines follow it, one per line. Each is
// expanded into room made for it at once, so a very long one is held once, never copied
// as it grows.
struct ComposedEntry
{
    std::string before; // the lines before the info line, each ended by a line break
    std::string info;
    std::string directives; // from the first line break on
    size_t partSize = 0;    // of the info part, which follows "#EXTINF:" before the picon is put in

    void compose(const ServiceTexts& s)
    {
        const qsizetype beforeStart = PlaylistExtras::beforeEntryStart(s.extras);
        const QByteArrayView entry = s.extras.first(beforeStart), linesBefore = s.extras.sliced(beforeStart);
        before.clear();
        before.reserve(size_t(PlaylistExtras::plainSize(linesBefore, s.name)));
        PlaylistExtras::expandBeforeEntry(linesBefore, s.name, before);
        const qsizetype lineBreak = entry.indexOf('\n');
        const qsizetype lineEnd = lineBreak < 0 ? entry.size() : lineBreak;
        const QByteArrayView first = entry.first(lineEnd), rest = entry.sliced(lineEnd);
        info.assign(kInfo.data(), size_t(kInfo.size()));
        info.reserve(size_t(kInfo.size() + PlaylistExtras::plainSize(first, s.name) + kLogo.size() +
                            s.picon.size() + s.name.size() + 4));
        PlaylistExtras::expand(first, s.name, info);
        partSize = info.size() - size_t(kInfo.size());
        directives.clear();
        directives.reserve(size_t(PlaylistExtras::plainSize(rest, s.name)));
        PlaylistExtras::expand(rest, s.name, directives);
        const size_t start = size_t(kInfo.size());
        const std::string_view part(info.data() + start, partSize);
        if (part.empty()) {
            info += "-1";
            if (!s.picon.isEmpty() || find(s.name, kLogo) >= 0) insertLogo(info.size(), s.picon, true);
            info += ',';
        } else {
            const size_t tag = part.find(std::string_view(kLogo.data(), size_t(kLogo.size())));
            if (tag != std::string_view::npos && tag + size_t(kLogo.size()) < part.size() &&
                part[tag + size_t(kLogo.size())] == '"')
                insertLogo(start + tag + size_t(kLogo.size()), s.picon, false);
            else if (!s.picon.isEmpty() || find(s.name, kLogo) >= 0)
                insertLogo(start + std::min(part.rfind(','), part.size()), s.picon, true);
        }
        info.append(s.name.data(), size_t(s.name.size()));
    }

    QByteArrayView linesBefore() const { return QByteArrayView(before.data(), qsizetype(before.size())); }
    QByteArrayView infoLine() const { return QByteArrayView(info.data(), qsizetype(info.size())); }
    QByteArrayView directiveLines() const
    {
        return QByteArrayView(directives.data(), qsizetype(directives.size()));
    }

private:
    // In the room compose made: the picon and the attribute around it.
    void insertLogo(size_t at, QByteArrayView picon, bool attribute)
    {
        const size_t count = size_t(picon.size()) + (attribute ? size_t(kLogo.size()) + 2 : 0);
        info.insert(at, count, ' ');
        char* to = info.data() + at + (attribute ? 1 : 0);
        if (attribute) to = std::copy(kLogo.begin(), kLogo.end(), to);
        to = std::copy(picon.begin(), picon.end(), to);
        if (attribute) *to = '"';
    }
};

// One entry for the fault check and the writer: a very long entry's texts are held once.
ComposedEntry& composed()
{
    thread_local ComposedEntry entry;
    return entry;
}

// The first fault of lines parted by line breaks.
QString faultInLines(QByteArrayView lines)
{
    for (qsizetype from = 0; from < lines.size();) {
        const qsizetype lineBreak = lines.indexOf('\n', from);
        const qsizetype end = lineBreak < 0 ? lines.size() : lineBreak;
        if (QString fault = LineExport::faultInLine(lines.sliced(from, end - from),
                                                    QT_TRANSLATE_NOOP("LineExport", "attributes"));
            !fault.isEmpty())
            return fault;
        from = end + 1;
    }
    return {};
}

// The logo ends at the next quote, so a picon may hold none; an empty URL line would be
// dropped as blank, and one that begins with "#" passed over as a directive. The info line
// must give the name and the picon back.
QString playlistFault(const ServiceTexts& s)
{
    if (QString fault = LineExport::faultAsLine(s.name, QT_TRANSLATE_NOOP("LineExport", "name"));
        !fault.isEmpty())
        return fault;
    if (s.url.isEmpty()) return QCoreApplication::translate("M3uFile", "an empty stream URL");
    if (s.url.startsWith('#')) return QStringLiteral("a stream URL that begins with \"#\"");
    if (QString fault = LineExport::faultAsLine(s.url, QT_TRANSLATE_NOOP("LineExport", "stream URL"));
        !fault.isEmpty())
        return fault;
    if (QString fault = LineExport::faultInLine(s.picon, QT_TRANSLATE_NOOP("LineExport", "picon URL"));
        !fault.isEmpty())
        return fault;
    if (s.picon.contains('"'))
        return QCoreApplication::translate("M3uFile", "a double quote in the picon URL");
    if (!s.extras.isEmpty()) {
        ComposedEntry& entry = composed();
        entry.compose(s);
        const QByteArrayView info = entry.infoLine();
        // Line breaks only part the extras' lines: the info part, then each directive line.
        if (QString fault =
                LineExport::faultInLine(info.sliced(kInfo.size(), qsizetype(entry.partSize)), "attributes");
            !fault.isEmpty())
            return fault;
        for (const QByteArrayView lines : {entry.linesBefore(), entry.directiveLines()})
            if (QString fault = faultInLines(lines); !fault.isEmpty()) return fault;
        if (nameOf(info) != s.name || logoOf(info) != s.picon)
            return QCoreApplication::translate("M3uFile", "attributes that would hide the name or the picon");
    }
    return {};
}

void writeEntry(LineExport::Utf8Writer& out, const ServiceTexts& s)
{
    ComposedEntry& entry = composed();
    entry.compose(s);
    out.append(entry.linesBefore());
    out.append(entry.infoLine());
    out.append(entry.directiveLines());
    out.append(QLatin1StringView("\n"));
    out.append(s.url);
    out.append(QLatin1StringView("\n"));
}

} // namespace

bool writePlaylist(const ServiceList& list, const PlaylistEnds& ends, Prompts& prompts, QIODevice& out)
{
    QByteArray header = kHeader.toByteArray();
    header.append(ends.head).append('\n');
    return LineExport::exportEach(list, prompts, header, playlistFault, writeEntry,
                                  QCoreApplication::translate("M3uFile", "playlist"), out, ends.tail);
}

bool keepsWhole(const ServiceTexts& service)
{
    return playlistFault(service).isEmpty() && !service.adult;
}

QString emptyPlaylistText()
{
    return QCoreApplication::translate("M3uFile", "The M3u file holds no line at all: import abandoned");
}

QString missingUrlLineText()
{
    return QCoreApplication::translate(
        "M3uFile", "The M3u file ends with an #EXTINF line without the URL line that must follow it: "
                   "import abandoned, the services read before it are kept");
}

namespace {

// The header line, then the entries. The first part of a text that holds no line either
// holds no header: the next part begins with an info line.
template <typename Lines, typename Entries>
ReadOutcome readPlaylist(Lines& LineList, Entries& frame, ReadNotes& notes, bool first)
{
    if (first) {
        QByteArrayView line;
        if (!LineList.nextUtf8(line)) {
            if (textEnded(LineList)) {
                frame.showError(emptyPlaylistText());
                return ReadOutcome::Abandoned;
            }
            readNextPartsFirstLine(LineList);
            line = {};
        }
        const QByteArrayView header = trimmedView(line);
        if (!isHeader(header)) {
            frame.showError(QCoreApplication::translate("M3uFile", "This is not a valid M3u file "));
            return ReadOutcome::FormatError;
        }
        notes.playlist.head = header.sliced(kHeader.size()).toByteArray();
    }
    return readEntries(LineList, frame, notes);
}

} // namespace

ReadOutcome FillAllFromM3u(LineStream& LineList, ImportFrame& frame, ReadNotes& notes)
{
    frame.carryExtras();
    frame.start();
    const ReadOutcome outcome = readPlaylist(LineList, frame, notes, true);
    if (outcome == ReadOutcome::Abandoned) return outcome;
    frame.report();
    frame.selectFirst();
    return outcome;
}

ReadOutcome readPart(PartLines& lines, ParsedPart& part, bool first)
{
    return readPlaylist(lines, part, part.notes, first);
}

bool beginsEntry(QByteArrayView lineStart)
{
    return lineStart.startsWith(kInfo);
}

} // namespace M3uFile
