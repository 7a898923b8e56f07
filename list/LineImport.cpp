#include "LineImport.h"

#include "LineStream.h"

QString formatErrorText()
{
    return QStringLiteral("Error in format: import stopped");
}

namespace {

ServiceTexts stored(ServiceEncoder& encoder, const LineFields<QStringView>& fields)
{
    return encoder.encode(fields.name, fields.url, {}, false);
}

ServiceTexts stored(ServiceEncoder&, const LineFields<QByteArrayView>& fields)
{
    return ServiceTexts{fields.name, fields.url, {}, false};
}

// nextEntry(entry) gives false after the last line, else the line's entry or no value when
// the line breaks the format.
template <typename View, typename NextEntry>
ReadOutcome importLines(ServiceList& list, bool mergeMode, Prompts& prompts, NextEntry nextEntry)
{
    ImportFrame frame(list, mergeMode, prompts);
    ServiceEncoder encoder;
    frame.start();
    ReadOutcome outcome = ReadOutcome::Completed;
    std::optional<LineFields<View>> entry;
    while (nextEntry(entry)) {
        if (!entry) {
            frame.showError(formatErrorText());
            outcome = ReadOutcome::FormatError;
            break;
        }
        frame.take(stored(encoder, *entry));
    }
    frame.report();
    frame.selectFirst();
    return outcome;
}

} // namespace

ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           std::optional<LineFields<QByteArrayView>> (*parse)(QByteArrayView line))
{
    return importLines<QByteArrayView>(list, mergeMode, prompts, [&](auto& entry) {
        QByteArrayView line;
        if (!LineList.nextUtf8(line)) return false;
        entry = parse(line);
        return true;
    });
}

ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           QLatin1StringView tag, qsizetype window,
                           std::optional<LineFields<QStringView>> (*parse)(QStringView afterTag))
{
    return importLines<QStringView>(list, mergeMode, prompts, [&](auto& entry) {
        std::optional<QStringView> after;
        if (!LineList.nextAfter(tag, window, after)) return false;
        entry = after ? parse(*after) : std::nullopt;
        return true;
    });
}
