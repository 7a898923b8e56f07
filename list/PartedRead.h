#pragma once

#include "ImportFrame.h"
#include "PartSource.h"
#include "TextLines.h"
#include "TextParts.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
struct ListFormat;
struct ReadNotes;

// A large text file, or a stream as it arrives, read in parts on the cores the process may
// use, the parts taken by the import frame in text order, so the list ends as a read in one
// pass leaves it: the same services, counts, boxes, notes and encoding. A file without a mark
// is UTF-8 only when all of it is: parts read as UTF-8 wait until the file has shown it, and
// are read again in the ANSI code page when it has not. A stream cannot be read again, so it
// is read in parts only where its encoding is settled before it is read.
class PartedRead
{
public:
    // Whether the device is read so: a file on disk or a stream of a format that reads in
    // parts, large enough to share out, and not UTF-16; a stream only when it is UTF-8 by its
    // mark or its format. Parts of partBytes; a text smaller than two of them is not shared
    // out (a stream's first bytes are read to tell, and left for the reader that follows).
    static bool suits(QIODevice& device, const ListFormat& format, qint64 partBytes);

    // tooMuch(bytes read, bytes the services would take) ends the text where it is; a line
    // longer than lineLimit is passed over, and a text that ends within one is too large.
    // Only the entries of groups are kept, when given.
    PartedRead(QIODevice& device, const ListFormat& format, qint64 partBytes, qint64 lineLimit,
               std::function<bool(qint64, qint64)> tooMuch, const GroupFilter* groups = nullptr);
    ~PartedRead();

    // Reads into the frame, which reports and selects the first row unless the read was
    // abandoned.
    ReadOutcome read(ImportFrame& frame, ReadNotes& notes);

    // The line of the error box being shown, counted in the whole file.
    qint64 lineNumber() const { return m_errorLine; }
    TextLines::Encoding encoding() const { return m_encoding; }
    bool tooLarge() const { return m_tooLarge; }
    // The line of the NUL that ended the text, counted in the whole file (0: none reached).
    qint64 nulLine() const { return m_nulLine; }
    const QString& failure() const { return m_failure; }

private:
    // Runs the parts from `from` on; take decides what becomes of each.
    void runFrom(qint64 from, PartLines::Mode mode,
                 const std::function<bool(std::unique_ptr<ParsedPart>&)>& take);
    // Whether the services, with extra bytes more, may be kept; ends the text when not.
    bool mayHold(const ParsedPart& part, qint64 extra);
    // Gives the part to the frame; false once it ended the entries.
    bool apply(ParsedPart& part, ImportFrame& frame, ReadNotes& notes);
    // The comment lines after the last entry of the parts before go before the part's first
    // entry; the part's own wait for the next entry.
    void carryLinesOutside(ParsedPart& part);

    std::unique_ptr<PartSource> m_source;
    qint64 m_partBytes;
    qint64 m_lineLimit;
    qint64 m_start = 0;  // after the mark
    qint64 m_readTo = 0; // the end of the last part taken
    PartFormat m_format;
    PartLines::Mode m_mode = PartLines::Mode::Detect;
    std::function<bool(qint64, qint64)> m_tooMuch;
    const GroupFilter* m_groups;
    qint64 m_lineBase = 0;     // lines before the part being applied
    QByteArray m_linesOutside; // after the last entry so far, "LINE\n" each
    qint64 m_errorLine = 0;
    qint64 m_nulLine = 0;
    ReadOutcome m_outcome = ReadOutcome::Completed;
    TextLines::Encoding m_encoding = TextLines::Encoding::Ansi;
    bool m_tooLarge = false;
    QString m_failure;
};
