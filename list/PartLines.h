#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// The lines of one part of a text file held in memory, by LineStream's rules for the
// single-byte encodings: breaks at CR LF, a lone CR or a lone LF, a NUL ends the text, lines
// blank after trimming never come out. Each line comes out in the list's stored UTF-8: a
// line of ASCII, or of valid UTF-8 read as UTF-8, as the part holds it; any other decoded
// once into a buffer reused from line to line.
class PartLines
{
public:
    // Detect reads as UTF-8 and tells afterwards whether the part was UTF-8 (a text without
    // a mark is UTF-8 only when all of it is).
    enum class Mode { Utf8, Ansi, Detect };

    // last: the text goes on after the part, which ends before a line that begins an entry.
    PartLines(QByteArrayView bytes, Mode mode, bool last) : m_bytes(bytes), m_mode(mode), m_last(last) {}

    // The next line that is not blank, or false after the last. The view stays valid until
    // the next call.
    bool nextUtf8(QByteArrayView& line);
    // Lines handed out or passed over so far, blank ones included, as an editor counts them.
    qint64 lineNumber() const { return m_lineNumber; }
    // A reader looked past the part's end at the first line of the next, which it names.
    void countLineAfterPart() { ++m_lineNumber; }
    // Reads the rest of the part as a later part's lines would be read: the lines it holds
    // and what its bytes tell of the encoding. For a reader that stopped early.
    void skipRest();

    // A NUL was met: the text ends in this part.
    bool endsText() const { return m_endsText; }
    // Once the lines have run out: whether the text ended with them, or a later part goes on.
    bool textEnded() const { return m_last || m_endsText; }
    bool sawMultiByte() const { return m_multiByte; }
    // Detect only: a line that is not UTF-8, so the text is not.
    bool sawInvalid() const { return m_invalid; }

private:
    // A line that is not ASCII, as the list stores it.
    QByteArrayView decoded(QByteArrayView raw);

    QByteArrayView m_bytes;
    Mode m_mode;
    bool m_last;
    qsizetype m_pos = 0;
    qint64 m_lineNumber = 0;
    bool m_endsText = false;
    bool m_multiByte = false;
    bool m_invalid = false;
    QStringDecoder m_utf8Decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                             QStringConverter::Flag::ConvertInitialBom};
    QString m_text;
    QByteArray m_utf8;
};
