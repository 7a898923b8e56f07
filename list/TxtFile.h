#pragma once

#include "ImportFrame.h"

#include <QByteArray>

class LineStream;
class ServiceList;
class Prompts;
struct ReadNotes;
struct ServiceTexts;

// The plain text list: one service per line, "stream URL # name".
namespace TxtFile {

// Reads the lines into the list through the import frame; a line without "#" stops the read.
ReadOutcome FillAllFromTxt(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts,
                           ReadNotes&);

// The text list of the services, in order: "URL#NAME" per service, UTF-8 without a mark,
// LF after every line; no count limit, no picon, no adult flag. A service the reader would
// not give back the same is left out and named in one warning.
QByteArray writeTextList(const ServiceList& list, Prompts& prompts);
// True when the text list holds the service whole: written, without a picon or adult flag.
bool keepsWhole(const ServiceTexts& service);

} // namespace TxtFile
