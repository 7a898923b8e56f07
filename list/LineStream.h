#pragma once

#include "TextLines.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class QIODevice;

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
    // Past byteLimit bytes (when not negative) the text ends too, and tooLarge() says so,
    // so an endless device cannot grow the list without bound. Detecting the encoding of an
    // unmarked file reads ahead to its end (or to the first byte that is not UTF-8, or to
    // byteLimit) and comes back; a sequential device keeps what it read ahead.
    explicit LineStream(QIODevice& device, Blank blank = Blank::Skip, qint64 byteLimit = -1,
                        Unmarked unmarked = Unmarked::Detect);

    TextLines::Encoding encoding() const { return m_encoding; }
    bool tooLarge() const { return m_tooLarge; }

    // The next line without its break, or false after the last. The view stays valid until
    // the next call.
    bool next(QStringView& line);
    // The same in the list's stored UTF-8 (StoredUtf8), by the same decoding rules. A line of valid UTF-8 (or
    // of ASCII in the ANSI code page) is handed over as the file holds it, decoded nowhere.
    bool nextUtf8(QByteArrayView& line);

private:
    void readMark(Unmarked unmarked);
    bool unmarkedTextIsUtf8();
    bool refill();
    bool nextRange(qsizetype& start, qsizetype& stop);
    bool nextRangeUtf16(qsizetype& start, qsizetype& stop);
    bool nextRangeOfAnyEncoding(qsizetype& start, qsizetype& stop);
    // The next line that a blank skip lets through, as convert makes it from its bytes.
    template <typename View> bool nextLine(View& line, View (LineStream::*convert)(qsizetype, qsizetype));
    QStringView decode(qsizetype start, qsizetype stop);
    QByteArrayView utf8(qsizetype start, qsizetype stop);
    char16_t unitAt(qsizetype pos) const;
    bool isUtf16() const
    {
        return m_encoding == TextLines::Encoding::Utf16LE || m_encoding == TextLines::Encoding::Utf16BE;
    }

    QIODevice* m_device = nullptr;
    QByteArray m_buf; // the window of the file: bytes [0, m_end) hold data
    qsizetype m_end = 0;
    qsizetype m_pos = 0;  // start of the next line
    qsizetype m_scan = 0; // the break search goes on from here
    bool m_atEnd = false; // no more bytes will come: end of device, read error or NUL
    bool m_skipBlank;
    qint64 m_byteLimit = -1;
    qint64 m_bytesRead = 0;
    bool m_tooLarge = false;
    TextLines::Encoding m_encoding = TextLines::Encoding::Ansi;
    QStringDecoder m_utf8;
    QString m_line;
    QByteArray m_utf8Line;
};
