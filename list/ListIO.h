#pragma once

#include "ImportFrame.h"
#include "ListFormat.h"

#include <QByteArray>

class ServiceList;
class Prompts;
class TextLines;
class QIODevice;

// What a read or a save works on: the list, the process-wide buffers and flags, the seam.
struct ListContext
{
    ServiceList& list;
    Prompts& prompts;
    QByteArray& RawBuffer;
    TextLines& LineList;
    bool MergeMode = false;
    bool AdminMode = false;
};

// Runs the reader of the format over a file's bytes: a Velta list from RawBuffer, which
// takes the bytes; a text list line by line as it is decoded, blank lines left out, with
// LineList remembering its encoding (its lines are emptied). Pass the bytes with std::move
// so a large file is released as soon as it is read.
ReadOutcome readList(ListFormat format, QByteArray fileBytes, ListContext& ctx);
// The same, reading an open file as the reader goes: a text list never sits in memory as a
// whole. A read error ends the text early; the caller asks the device and reports it.
ReadOutcome readList(ListFormat format, QIODevice& file, ListContext& ctx);

// Runs the writer of the format and returns the bytes of the file to write: RawBuffer, or
// LineList saved in its remembered encoding.
QByteArray writeList(SaveFormat format, ListContext& ctx);
