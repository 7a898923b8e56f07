#include "LineImport.h"

#include "LineStream.h"

QString formatErrorText()
{
    return QStringLiteral("Error in format: import stopped");
}

ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           std::optional<Service> (*parse)(QStringView line))
{
    ImportFrame frame(list, mergeMode, prompts);
    frame.start();
    ReadOutcome outcome = ReadOutcome::Completed;
    QStringView line;
    while (LineList.next(line)) {
        std::optional<Service> entry = parse(line);
        if (!entry) {
            frame.showError(formatErrorText());
            outcome = ReadOutcome::FormatError;
            break;
        }
        frame.take(std::move(*entry));
    }
    frame.report();
    frame.selectFirst();
    return outcome;
}
