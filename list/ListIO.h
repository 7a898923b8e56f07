#pragma once

#include "ImportFrame.h"
#include "ListFormat.h"

#include <QByteArray>

class ServiceList;
class Prompts;
class TextLines;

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

// Loads a file's bytes into RawBuffer (Velta) or LineList (text, blank lines removed) and
// runs the reader of the format.
ReadOutcome readList(ListFormat format, const QByteArray& fileBytes, ListContext& ctx);

// Runs the writer of the format and returns the bytes of the file to write.
QByteArray writeList(SaveFormat format, ListContext& ctx);
