#include "ListDocument.h"
#include "ListFormat.h"
#include "RecordingPrompts.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// One file of tests/data read as Open reads it: by its extension's format.
struct DataCase
{
    const char* file;
    ReadResult result;
    int rows;
    QStringList kinds; // the boxes shown, in order
    QString firstName; // of the first service read, when there is one
};

const QStringList reported{"information"};
const QStringList errorThenReport{"error", "information"};
const QStringList abandoned{"error"};

const DataCase kCases[] = {
    {"three.uiptv", ReadResult::Completed, 3, reported, "News"},
    {"cut-header.uiptv", ReadResult::FormatError, 0, errorThenReport, {}},
    {"truncated-record.uiptv", ReadResult::FormatError, 2, errorThenReport, "News"},
    {"not-velta.uiptv", ReadResult::FormatError, 0, errorThenReport, {}},
    {"empty.uiptv", ReadResult::FormatError, 0, errorThenReport, {}},
    {"two.m3u", ReadResult::Completed, 2, reported, "News"},
    {"provider.m3u", ReadResult::Completed, 3, reported, "News 24"},
    {"missing-url.m3u", ReadResult::Abandoned, 1, abandoned, "News"},
    {"no-header.m3u", ReadResult::FormatError, 0, errorThenReport, {}},
    {"blank-only.m3u", ReadResult::Abandoned, 0, abandoned, {}},
    // An .m3u8 needs no mark to be read as UTF-8.
    {"utf8-unmarked.m3u8", ReadResult::Completed, 2, reported, QString::fromUtf8("Caf\u00e9 News")},
    {"windows-1252.cfg", ReadResult::Completed, 2, reported, QString::fromUtf8("CAF\u00c9_SPORT")},
    {"bad-line.cfg", ReadResult::FormatError, 1, errorThenReport, "ONE"},
    {"utf16le.txt", ReadResult::Completed, 2, reported, QString::fromUtf8("Caf\u00e9 One")},
    {"utf16be.txt", ReadResult::Completed, 1, reported, QString::fromUtf8("Caf\u00e9 One")},
    // Without its mark the text is read in the ANSI code page and ends at the first NUL.
    {"utf16le-unmarked.txt", ReadResult::FormatError, 0, errorThenReport, {}},
    {"no-hash.txt", ReadResult::FormatError, 1, errorThenReport, "One"},
};

TEST(DataFiles, EachFileReadsAsItsNameSays)
{
    for (const DataCase& c : kCases) {
        const QString path = QDir(KIVORA_DATA).filePath(c.file);
        RecordingPrompts prompts;
        ListDocument document(prompts);
        EXPECT_EQ(document.readFile(path, *ListFormats::forPath(path)), c.result) << c.file;
        EXPECT_EQ(document.services().RowCount(), c.rows) << c.file;
        EXPECT_EQ(prompts.kinds(), c.kinds) << c.file;
        if (c.rows > 0) {
            EXPECT_EQ(document.services().at(0).name, c.firstName) << c.file;
        }
    }
}

// Every file of the folder is one of the cases, so none is left unread by the tests.
TEST(DataFiles, EveryFileHasACase)
{
    QStringList named;
    for (const DataCase& c : kCases)
        named << c.file;
    named.sort();
    EXPECT_EQ(QDir(KIVORA_DATA).entryList(QDir::Files, QDir::Name), named);
}

} // namespace
