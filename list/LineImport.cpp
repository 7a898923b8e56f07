#include "LineImport.h"

#include "LineStream.h"

QString formatErrorText()
{
    return QStringLiteral("Error in format: import stopped");
}

namespace {

bool nextLine(LineStream& lines, QStringView& line)
{
    return lines.next(line);
}

bool nextLine(LineStream& lines, QByteArrayView& line)
{
    return lines.nextUtf8(line);
}

ServiceTexts stored(ServiceEncoder& encoder, const LineFields<QStringView>& fields)
{
    return encoder.encode(fields.name, fields.url, {}, false);
}

ServiceTexts stored(ServiceEncoder&, const LineFields<QByteArrayView>& fields)
{
    return ServiceTexts{fields.name, fields.url, {}, false};
}

template <typename View>
ReadOutcome importLines(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                        std::optional<LineFields<View>> (*parse)(View line))
{
    ImportFrame frame(list, mergeMode, prompts);
    ServiceEncoder encoder;
    frame.start();
    ReadOutcome outcome = ReadOutcome::Completed;
    View line;
    while (nextLine(LineList, line)) {
        const std::optional<LineFields<View>> entry = parse(line);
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
                           std::optional<LineFields<QStringView>> (*parse)(QStringView line))
{
    return importLines(LineList, list, mergeMode, prompts, parse);
}

ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           std::optional<LineFields<QByteArrayView>> (*parse)(QByteArrayView line))
{
    return importLines(LineList, list, mergeMode, prompts, parse);
}
