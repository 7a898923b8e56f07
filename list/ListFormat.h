#pragma once

#include "ImportFrame.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

class LineStream;
class Prompts;
class ServiceList;
class TextLines;

// The save menu's item for a format and the save dialog it opens.
struct SaveEntry
{
    const char* caption; // the menu item
    bool hasIcon;
    const char* fileName;   // proposed by the dialog
    const char* defaultExt; // added when the user types a name without one
    const char* filter;     // the dialog's filter, "Name|*.ext"
    bool showsPath;         // the status strip shows the saved file
};

// One list file format: one row of the format table. A format is read when it has a
// reader and saved when it has a writer; a reader and a writer each take the whole file
// (bytes, kept in RawBuffer) or its lines (LineList).
struct ListFormat
{
    using BytesReader = ReadOutcome (*)(const QByteArray& RawBuffer, ServiceList&, bool mergeMode, Prompts&);
    using LinesReader = ReadOutcome (*)(LineStream& LineList, ServiceList&, bool mergeMode, Prompts&);
    using BytesWriter = int (*)(const ServiceList&, bool adminMode, Prompts&, QByteArray& RawBuffer);
    using LinesWriter = int (*)(const ServiceList&, bool adminMode, Prompts&, TextLines& LineList);

    const char* name;          // kivora-cli --format; nullptr when the format is not read
    const char* extensions[4]; // without the dot; the first is the dialog's pattern
    const char* openCaption;   // the open dialog's entry
    qint64 maxSize;            // a larger file is refused: no list of the format is that long
    BytesReader readBytes = nullptr;
    LinesReader readLines = nullptr;
    const char* saveName = nullptr; // kivora-cli --to; nullptr when the format is not saved
    BytesWriter writeBytes = nullptr;
    LinesWriter writeLines = nullptr;
    SaveEntry save = {};

    bool isRead() const { return readBytes || readLines; }
    bool isSaved() const { return writeBytes || writeLines; }
    bool hasExtension(QStringView ext) const;
};

// The format table, in the order of the open dialog's entries and of the save menu's items.
namespace ListFormats {

// The formats that are read, in the open dialog's order, and those that are saved, in the
// save menu's order.
QList<const ListFormat*> readable();
QList<const ListFormat*> saveable();

const ListFormat* byName(const QString& name);     // a read format, ignoring case
const ListFormat* bySaveName(const QString& name); // a saved format, ignoring case
// The first read (or saved) format that takes the extension of the path's file name, ignoring case.
const ListFormat* forPath(const QString& path);
const ListFormat* forSavePath(const QString& path);

// "Caption|*.ext|Caption|*.ext", and the format of its 1-based entry (the first entry's
// for an index outside the filter).
QString openFilter();
const ListFormat& openEntry(int filterIndex);
int openIndex(const ListFormat& format);

// ".uiptv, .m3u, .cfg and .txt" and "uiptv, m3u, cfg or txt" (and the save names alike).
QString readExtensionsText();
QString readNamesText(const char* lastJoin);
QString saveNamesText(const char* lastJoin);

// A text file larger than this is refused: a million-entry playlist takes about 190 MiB.
constexpr qint64 TextMaxSize = qint64(1) << 30;

} // namespace ListFormats
