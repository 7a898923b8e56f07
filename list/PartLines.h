#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

class PartSource;
class TextParts;
struct PartFormat;
struct ReadNotes;

// The lines of one part of a text file, by LineStream's rules for the single-byte
// encodings: breaks at CR LF, a lone CR or a lone LF, a NUL ends the text, lines blank after
// trimming never come out, a line longer than the bound is passed over. The part is read
// from the file through a window as its lines are taken, and ends before the first line at
// or after its nominal end that begins an entry and follows a line feed, or with the text;
// a long run of text without such a line costs no more than its longest line. Each line
// comes out in the list's stored UTF-8: a line of ASCII, or of valid UTF-8 read as UTF-8, as
// the file holds it; any other decoded once into a buffer reused from line to line.
class PartLines
{
public:
    // Detect reads as UTF-8 and tells afterwards whether the part was UTF-8 (a text without
    // a mark is UTF-8 only when all of it is).
    enum class Mode { Utf8, Ansi, Detect };

    // Where the part lies in the text of size bytes (PartSource::Unknown until a stream has
    // ended) and where it may end; reader: the source's reader that reads it.
    struct Span
    {
        PartSource* source;
        size_t reader;
        qint64 size;
        qint64 begin;
        qint64 nominalEnd;
        qint64 lineLimit; // longer lines are passed over, noted in notes
        // Told of the text a part reads on over past its nominal end, where no later part begins.
        const TextParts* parts = nullptr;
    };

    // Whether the line that starts at lineStart is within the span's bound: a longer one is
    // passed over, so it begins no entry. held holds the file from heldStart on; the rest is
    // read as needed, a piece at a time.
    static bool withinBound(const Span& span, QByteArrayView held, qint64 heldStart, qint64 lineStart);

    // window holds windowBytes of the file from windowStart on (at most begin); it is read on
    // as the lines need, and left for the next part to reuse.
    PartLines(const Span& span, const PartFormat& format, Mode mode, QByteArray& window,
              qsizetype windowBytes, qint64 windowStart, ReadNotes& notes);

    // The next line that is not blank, or false after the last. The view stays valid until
    // the next call.
    bool nextUtf8(QByteArrayView& line);
    // Lines handed out or passed over so far, blank ones included, as an editor counts them.
    qint64 lineNumber() const { return m_lineNumber; }
    // A reader looked past the part's end at the first line of the next, which it names.
    void countLineAfterPart() { ++m_lineNumber; }
    // Reads the rest of the part as a later part's lines would be read: the lines it holds
    // and what its bytes tell of the encoding. For a reader that stopped early; what it
    // meets is not noted.
    void skipRest();

    // Once the lines have run out: where the part ended in the file.
    qint64 end() const { return m_bufStart + m_pos; }
    // A NUL was met: the text ends in this part, at this line (0: no NUL reached by the reader).
    bool endsText() const { return m_endsText; }
    qint64 nulLine() const { return m_nulLine; }
    // The text ended within a line too long to keep: the list would take too much memory.
    bool endedInLongLine() const { return m_endedInLongLine; }
    // Once the lines have run out: whether the text ended with them, or a later part goes on.
    bool textEnded() const { return end() >= m_span.size || m_endsText || m_endedInLongLine; }
    bool sawMultiByte() const { return m_multiByte; }
    // Detect only: a line that is not UTF-8, so the text is not.
    bool sawInvalid() const { return m_invalid; }
    // Why the text could not be read on, or empty.
    const QString& readFailure() const { return m_failure; }

private:
    // Reads more of the file behind what is not handed out yet; false at the file's end.
    bool readOn();
    // Whether the part ends at the line that starts at m_pos.
    bool endsHere();
    // Whether the line at m_pos, which follows a line feed at or past the nominal end, begins the next part.
    bool beginsPart(qint64 at);
    // A line that is not ASCII, as the list stores it.
    QByteArrayView decoded(QByteArrayView raw);
    void shrink();

    Span m_span;
    const PartFormat& m_format;
    Mode m_mode;
    QByteArray& m_buf;
    qsizetype m_normalSize; // the window's size before a long line grew it
    qint64 m_bufStart;      // the file offset of m_buf[0]
    qsizetype m_end;        // bytes of m_buf that hold the file
    qsizetype m_pos;        // the start of the next line
    bool m_afterLineFeed = false;
    bool m_ended = false;
    bool m_quiet = false;
    qint64 m_lineNumber = 0;
    qint64 m_nulLine = 0;
    bool m_endsText = false;
    bool m_endedInLongLine = false;
    bool m_multiByte = false;
    bool m_invalid = false;
    QString m_failure;
    ReadNotes& m_notes;
    QStringDecoder m_utf8Decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                             QStringConverter::Flag::ConvertInitialBom};
    QString m_text;
    QByteArray m_utf8;
};
