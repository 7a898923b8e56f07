#include "LineImport.h"

#include "LineStream.h"

QString formatErrorText()
{
    return QStringLiteral("Error in format: import stopped");
}

ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           std::optional<LineFields> (*parse)(QStringView line))
{
    ImportFrame frame(list, mergeMode, prompts);
    ServiceEncoder encoder;
    frame.start();
    ReadOutcome outcome = ReadOutcome::Completed;
    QStringView line;
    while (LineList.next(line)) {
        const std::optional<LineFields> entry = parse(line);
        if (!entry) {
            frame.showError(formatErrorText());
            outcome = ReadOutcome::FormatError;
            break;
        }
        frame.take(encoder.encode(entry->name, entry->url, {}, false));
    }
    frame.report();
    frame.selectFirst();
    return outcome;
}
