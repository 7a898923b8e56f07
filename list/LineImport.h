#pragma once

#include "ImportFrame.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

class LineStream;
class PartLines;
struct ParsedPart;

// The error box of a text reader that meets a line breaking its format.
QString formatErrorText();

// The fields of a service on one line of a text list, viewing the line: decoded (QStringView)
// or in the list's stored UTF-8 (QByteArrayView).
template <typename View> struct LineFields
{
    View name;
    View url;
};

// The import frame over a text list that holds one service per line (.cfg, .txt): parse
// turns a line into its entry, or gives nothing for a line that breaks the format, which
// stops the read with the format error box. The report follows, then the first row is selected.
// A format whose lines parse in UTF-8 gets them as the list stores them, decoded nowhere.
ReadOutcome importEachLine(LineStream& LineList, ImportFrame& frame,
                           std::optional<LineFields<QByteArrayView>> (*parse)(QByteArrayView line));
// The same over one part of such a list, whose entries wait in the part for the frame.
ReadOutcome readEachLine(PartLines& lines, ParsedPart& part,
                         std::optional<LineFields<QByteArrayView>> (*parse)(QByteArrayView line));
// The same for a format that reads a line from its first tag on: parse gets the decoded code
// units that follow the tag, at most window of them; a line without the tag breaks the format.
ReadOutcome importEachLine(LineStream& LineList, ImportFrame& frame, QLatin1StringView tag, qsizetype window,
                           std::optional<LineFields<QStringView>> (*parse)(QStringView afterTag));
