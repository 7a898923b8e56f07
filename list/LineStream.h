#pragma once

#include "TextLines.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QTemporaryFile;
struct ReadNotes;

// The lines of a text file, decoded one at a time by the rules of LineList: the byte-order
// mark (EF BB BF, FF FE, FE FF, tested in that order) chooses UTF-8 or UTF-16 LE/BE. Without
// a mark the text is UTF-8 when it is valid UTF-8 holding a multi-byte sequence, and
// Windows-1252 otherwise (plain ASCII reads the same either way). A NUL ends the text; lines
// break at CR LF, a lone CR or a lone LF, and a break at the very end adds no empty line.
// Invalid UTF-8 and an odd last byte of UTF-16 decode to U+FFFD.
// Only the current line is decoded, and from a device only a small window of the file is
// held, so a huge file never sits in memory as bytes and as text at once.
class LineStream
{
public:
    enum class Blank { Keep, Skip }; // Skip: lines empty after trimming never come out
    // How a file without a mark is read: Detect as above, or Utf8 whatever its bytes.
    enum class Unmarked { Detect, Utf8 };

    // The whole file, already in memory.
    explicit LineStream(QByteArray bytes, Blank blank = Blank::Skip, Unmarked unmarked = Unmarked::Detect);
    // Reads the device (a file or a buffer, from its current position) as the lines are
    // taken. A read error ends the text early: the caller asks the device afterwards.
    // Past byteLimit bytes (when not negative) the text ends too, and tooLarge() says so.
    // An unmarked text is checked for UTF-8 only when its first line that is not ASCII is
    // reached (ASCII reads the same either way): the check reads on from there to the end
    // (or to the first byte that is not UTF-8) and comes back. A file is read again; what a
    // pipe gave meanwhile waits in a temporary file, never in memory.
    explicit LineStream(QIODevice& device, Blank blank = Blank::Skip, qint64 byteLimit = -1,
                        Unmarked unmarked = Unmarked::Detect);
    ~LineStream();

    // Asked before each window of the file is read: true ends the text there (what the
    // window holds is the last of it) and tooLarge() says so. Bounds what a read may make
    // of the text.
    void stopWhen(std::function<bool()> tooMuch) { m_tooMuch = std::move(tooMuch); }
    // A line of more than maxBytes of the file is passed over as a whole, noted by its
    // beginning, and the line after it follows, so no line costs more than maxBytes however
    // long it is; a text that ends within such a line ends there, and tooLarge() says so.
    // Lines read in pieces (nextAfter) are never held whole and have no such bound.
    void boundLines(qint64 maxBytes, ReadNotes& notes)
    {
        m_lineLimit = maxBytes;
        m_notes = &notes;
    }

    // The encoding the lines were read in; an unmarked text whose lines were all ASCII
    // counts as Windows-1252.
    // A reader that stops early has not seen the whole text: this checks the rest of an
    // unmarked file (a pipe keeps what its lines showed, as its rest would have to be read).
    void settleEncoding();
    TextLines::Encoding encoding() const { return m_encoding; }
    // The line last handed out, counted from 1 in the file as an editor counts it (blank
    // lines included); 0 before the first.
    qint64 lineNumber() const { return m_lineNumber; }
    bool tooLarge() const { return m_tooLarge; }
    // The line of the NUL that ended the text (0: none was reached).
    qint64 nulLine() const { return m_nulLine; }
    // The bytes taken from the device so far, the mark included.
    qint64 bytesRead() const { return m_bytesRead; }
    // Why the text could not be read on, when the device itself did not fail; else empty.
    const QString& failure() const { return m_failure; }

    // The next line without its break, or false after the last. The view stays valid until
    // the next call.
    bool next(QStringView& line);
    // The same in the list's stored UTF-8 (StoredUtf8), by the same decoding rules. A line of valid UTF-8 (or
    // of ASCII in the ANSI code page) is handed over as the file holds it, decoded nowhere.
    bool nextUtf8(QByteArrayView& line);
    // The next line as at most `units` code units that follow the first occurrence of tag
    // (ASCII), decoded by the same rules, or no value when the line holds no tag. The line
    // is read through a window of the file: however long, it is never held whole. The view
    // stays valid until the next call.
    bool nextAfter(QLatin1StringView tag, qsizetype units, std::optional<QStringView>& after);

private:
    void readMark(Unmarked unmarked);
    // Settles the encoding of an unmarked text at its first byte that is not ASCII, in the
    // line that starts at start.
    void decideFrom(qsizetype start);
    bool unmarkedTextIsUtf8(qsizetype start);
    bool spoolReadAhead(const std::function<bool(const char*, qsizetype)>& feed);
    qint64 readSource(char* to, qint64 max);
    bool refill();
    // The window back to its own size once the long line it grew for was handed out.
    void shrink();
    // Whether the line from m_pos to the break search's place is to be passed over; notes it
    // the first time.
    bool passingOver();
    void endAtNul(qsizetype at);
    // The bytes of the next line in m_buf. In pieces, a line that outgrows half the window
    // comes a window at a time, m_midLine set after every piece but its last.
    bool nextRange(qsizetype& start, qsizetype& stop, bool inPieces);
    bool nextRangeUtf16(qsizetype& start, qsizetype& stop, bool inPieces);
    bool nextRangeOfAnyEncoding(qsizetype& start, qsizetype& stop, bool inPieces = false);
    // Where tag (in the file's bytes) begins in the line, counted from the line's start, when
    // it ends in the piece [start, stop) that follows `seen` bytes of the line; else -1.
    qsizetype tagIn(QByteArrayView tag, qsizetype start, qsizetype stop, qsizetype seen);
    // Whether the piece decodes to characters up to U+0020 only.
    bool blankBytes(qsizetype start, qsizetype stop) const;
    // The next line that a blank skip lets through, as convert makes it from its bytes.
    template <typename View> bool nextLine(View& line, View (LineStream::*convert)(qsizetype, qsizetype));
    QStringView decode(qsizetype start, qsizetype stop);
    QStringView decodeBytes(QByteArrayView raw);
    QByteArrayView utf8(qsizetype start, qsizetype stop);
    char16_t unitAt(qsizetype pos) const { return unitOf(m_buf.constData() + pos); }
    char16_t unitOf(const char* bytes) const;
    bool isUtf16() const
    {
        return m_encoding == TextLines::Encoding::Utf16LE || m_encoding == TextLines::Encoding::Utf16BE;
    }

    QIODevice* m_device = nullptr;
    QByteArray m_buf; // the window of the file: bytes [0, m_end) hold data
    qsizetype m_end = 0;
    qsizetype m_pos = 0;    // start of what is not handed out yet
    qsizetype m_scan = 0;   // the break search goes on from here
    bool m_atEnd = false;   // no more bytes will come: end of device, read error or NUL
    bool m_midLine = false; // the range handed out last did not end its line
    bool m_skipBlank;
    qint64 m_byteLimit = -1;
    qint64 m_bytesRead = 0;
    qint64 m_lineNumber = 0;
    bool m_tooLarge = false;
    qint64 m_lineLimit = -1;
    ReadNotes* m_notes = nullptr;
    bool m_passing = false; // the line being read is longer than m_lineLimit
    qint64 m_nulLine = 0;
    bool m_undecided = false; // unmarked, and no line that is not ASCII reached yet
    std::function<bool()> m_tooMuch;
    std::unique_ptr<QTemporaryFile> m_spool; // what a pipe gave while its encoding was checked
    QString m_failure;
    TextLines::Encoding m_encoding = TextLines::Encoding::Ansi;
    QStringDecoder m_utf8;
    QString m_line;
    QByteArray m_utf8Line;
    QByteArray m_window; // the bytes after a tag, where they span pieces of a line
    QByteArray m_seam;   // the last bytes of the pieces before, where a tag may begin
};
