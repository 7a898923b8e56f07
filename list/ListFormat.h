#pragma once

#include "ImportFrame.h"
#include "SaveLosses.h"
#include "TextParts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class LineStream;
class QIODevice;
class Prompts;
struct PlaylistEnds;
struct ReadNotes;
class ServiceList;
class TextLines;

// The save menu's item for a format and the save dialog it opens.
struct SaveEntry
{
    const char* caption; // the menu item; nullptr for a format saved only by kivora-cli
    bool hasIcon;
    const char* fileName;   // proposed by the dialog
    const char* defaultExt; // added when the user types a name without one
    const char* filter;     // the dialog's filter, "Name|*.ext"
    bool showsPath;         // the status strip shows the saved file
};

// One list file format: one row of the format table. A format is read when it has a
// reader and saved when it has a writer; a reader and a writer each take the whole file
// (bytes, kept in RawBuffer) or its lines (LineList), or a writer makes a file of its own
// that touches neither. Formats with the same open caption share one open dialog entry.
struct ListFormat
{
    // A reader fills the list through the import frame the document gives it, which also
    // holds the merge mode and the prompts.
    using BytesReader = ReadOutcome (*)(const QByteArray& RawBuffer, ImportFrame&);
    // A text file's reader also notes what the file holds besides its services.
    using LinesReader = ReadOutcome (*)(LineStream& LineList, ImportFrame&, ReadNotes&);
    using BytesWriter = int (*)(const ServiceList&, bool adminMode, Prompts&, QByteArray& RawBuffer);
    using LinesWriter = int (*)(const ServiceList&, bool adminMode, Prompts&, TextLines& LineList);
    // Writes to the file as it goes, with the playlist's own lines the document was read
    // with; false when a write to the file failed.
    using FileWriter = bool (*)(const ServiceList&, const PlaylistEnds&, Prompts&, QIODevice& out);

    const char* name;          // kivora-cli --format; nullptr when the format is not read
    const char* extensions[4]; // without the dot; the first is the dialog's pattern
    const char* openCaption;   // the open dialog's entry
    // A larger file is refused: no list of the format is that long. A text list has no
    // such size: what bounds it is the memory its services would take (ListDocument).
    qint64 maxSize;
    BytesReader readBytes = nullptr;
    LinesReader readLines = nullptr;
    // The same reader over the parts of a large file, on every core; read unset: in one pass.
    PartFormat readParts = {};
    bool unmarkedUtf8 = false;      // a text file without a mark is UTF-8, whatever its bytes
    const char* saveName = nullptr; // kivora-cli --to; nullptr when the format is not saved
    BytesWriter writeBytes = nullptr;
    LinesWriter writeLines = nullptr;
    FileWriter writeFile = nullptr;
    // What a receiver's file cannot hold of the list (after its writer left LineList as the
    // file's lines); unset for a format that loses nothing or names its losses itself.
    SaveLosses (*losses)(const ServiceList&, bool adminMode, const TextLines& LineList) = nullptr;
    // An export that may leave out services or fields: true when it keeps the service
    // whole. Only a file that keeps every service whole counts as saving the list.
    bool (*keepsWhole)(const ServiceTexts&) = nullptr;
    SaveEntry save = {};

    bool isRead() const { return readBytes || readLines; }
    bool isSaved() const { return writeBytes || writeLines || writeFile; }
    bool hasExtension(QStringView ext) const;
};

// The format table, in the order of the open dialog's entries and of the save menu's items.
namespace ListFormats {

// The formats that are read, in the open dialog's order, and those that are saved, in the
// save menu's order.
QList<const ListFormat*> readable();
QList<const ListFormat*> saveable();
// The saved formats that have an item in the save menu, in its order.
QList<const ListFormat*> saveMenu();

const ListFormat* byName(const QString& name);     // a read format, ignoring case
const ListFormat* bySaveName(const QString& name); // a saved format, ignoring case
// The first read (or saved) format that takes the extension of the path's file name, ignoring case.
const ListFormat* forPath(const QString& path);
const ListFormat* forSavePath(const QString& path);

// "Caption|*.ext|Caption|*.ext;*.ext", one entry per open caption, and the format an entry
// (1-based; the first for an index outside the filter) reads the path in: the entry's
// format that takes the path's extension, else its first.
QString openFilter();
const ListFormat& openEntry(int filterIndex, const QString& path);
int openIndex(const ListFormat& format);

// The names of the read formats (--format) and of the saved ones (--to), in table order.
QStringList readNames();
QStringList saveNames();

// ".uiptv, .m3u, .cfg and .txt" and "uiptv, m3u, cfg or txt" (and the save names alike).
QString readExtensionsText();
QString readNamesText(const char* lastJoin);
QString saveNamesText(const char* lastJoin);

constexpr qint64 NoMaxSize = -1;

} // namespace ListFormats
