#pragma once

#include "ImportFrame.h"
#include "SaveLosses.h"

#include <QList>
#include <QString>

class LineStream;
class ServiceList;
class Prompts;
struct ReadNotes;
class TextLines;

// The TM210/TM260 receiver list: one line "I: URL NAME" per service, no picon, no adult flag.
// Both models take the same file.
namespace CfgFile {

constexpr int ExportLimitNormal = 40;
constexpr int ExportLimitAdmin = 5000;
constexpr int UrlLimit = 64;   // a stream URL of this many code units or more is left out
constexpr int ReadWindow = 80; // code units after "I:" the reader looks at

// Reads the lines into the list through the document's import frame; a line without "I:"
// stops the read.
ReadOutcome FillAllFromCFG(LineStream& LineList, ImportFrame& frame, ReadNotes&);

// Replaces LineList's lines with the file's lines (its encoding stays) and its lossyRows with
// the rows whose line holds characters that the encoding cannot hold, shows the limit box
// when services were left out, and returns the ExportLimit in force.
int Create_210(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList);
// The TM260 file is the TM210 file.
int Create_260(const ServiceList& list, bool adminMode, Prompts& prompts, TextLines& LineList);

// What the file Create_210 leaves in LineList cannot hold of the services it stores: names
// with characters its encoding cannot hold or longer than the reader's window keeps, and the
// services past ExportLimit, which the writer's box does not count.
SaveLosses losses(const ServiceList& list, bool adminMode, const TextLines& LineList);

// The box shown after a save whose encoding turned characters of these rows into "?".
QString lossyCharactersText(const QList<int>& rows, const ServiceList& list);

} // namespace CfgFile
