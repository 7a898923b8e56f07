#pragma once

#include "ImportFrame.h"

#include <QString>
#include <QStringView>
#include <optional>

class LineStream;
class ServiceList;
class Prompts;

// The error box of a text reader that meets a line breaking its format.
QString formatErrorText();

// The fields of a service on one line of a text list, viewing the line.
struct LineFields
{
    QStringView name;
    QStringView url;
};

// The import frame over a text list that holds one service per line (.cfg, .txt): parse
// turns a line into its entry, or gives nothing for a line that breaks the format, which
// stops the read with the format error box. The report follows, then the first row is selected.
ReadOutcome importEachLine(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           std::optional<LineFields> (*parse)(QStringView line));
