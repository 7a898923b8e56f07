#include "LineImport.h"

#include <QCoreApplication>

#include "LineStream.h"
#include "ParsedPart.h"
#include "PartLines.h"

QString formatErrorText()
{
    return QCoreApplication::translate("LineImport", "Error in format: import stopped");
}

namespace {

using Utf8Parse = std::optional<LineFields<QByteArrayView>> (*)(QByteArrayView line);

// Each line is an entry of the list's stored UTF-8, taken by the import frame or held by a
// part; a line that breaks the format stops the read with the format error box.
template <typename Lines, typename Entries>
ReadOutcome takeEachLine(Lines& lines, Entries& entries, Utf8Parse parse)
{
    QByteArrayView line;
    while (lines.nextUtf8(line)) {
        const std::optional<LineFields<QByteArrayView>> entry = parse(line);
        if (!entry) {
            entries.showError(formatErrorText());
            return ReadOutcome::FormatError;
        }
        entries.take(ServiceTexts{entry->name, entry->url, {}, false});
    }
    return ReadOutcome::Completed;
}

// The frame around the entries: cleared unless merging, then the report and the first row.
template <typename TakeEntries> ReadOutcome importLines(ImportFrame& frame, TakeEntries takeEntries)
{
    frame.start();
    const ReadOutcome outcome = takeEntries(frame);
    frame.report();
    frame.selectFirst();
    return outcome;
}

} // namespace

ReadOutcome importEachLine(LineStream& LineList, ImportFrame& frame, Utf8Parse parse)
{
    return importLines(frame, [&](ImportFrame& frame) { return takeEachLine(LineList, frame, parse); });
}

ReadOutcome readEachLine(PartLines& lines, ParsedPart& part, Utf8Parse parse)
{
    return takeEachLine(lines, part, parse);
}

ReadOutcome importEachLine(LineStream& LineList, ImportFrame& frame, QLatin1StringView tag, qsizetype window,
                           std::optional<LineFields<QStringView>> (*parse)(QStringView afterTag))
{
    return importLines(frame, [&](ImportFrame& frame) {
        ServiceEncoder encoder;
        std::optional<QStringView> after;
        while (LineList.nextAfter(tag, window, after)) {
            const std::optional<LineFields<QStringView>> entry = after ? parse(*after) : std::nullopt;
            if (!entry) {
                frame.showError(formatErrorText());
                return ReadOutcome::FormatError;
            }
            frame.take(encoder.encode(entry->name, entry->url, {}, false));
        }
        return ReadOutcome::Completed;
    });
}
