#pragma once

#include "ImportFrame.h"

#include <QByteArray>

class LineStream;
class PartLines;
struct ParsedPart;
struct PlaylistEnds;
class QIODevice;
class ServiceList;
class Prompts;
struct ReadNotes;
struct ServiceTexts;

// The plain text list: one service per line, "stream URL # name".
namespace TxtFile {

// Reads the lines into the list through the document's import frame; a line without "#"
// stops the read.
ReadOutcome FillAllFromTxt(LineStream& LineList, ImportFrame& frame, ReadNotes&);

// The same over one part of the list; its entries wait in the part for the frame.
ReadOutcome readPart(PartLines& lines, ParsedPart& part, bool first);

// The text list of the services, in order: "URL#NAME" per service, UTF-8 without a mark,
// LF after every line; no count limit, no picon, no adult flag. A service the reader would
// not give back the same is left out and named in one warning. A text list has no place for
// the playlist's own lines.
bool writeTextList(const ServiceList& list, const PlaylistEnds&, Prompts& prompts, QIODevice& out);
// True when the text list holds the service whole: written, without a picon, adult flag
// or playlist extras.
bool keepsWhole(const ServiceTexts& service);

} // namespace TxtFile
