#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The process-wide list of text lines (LineList): a text file read for an import, or the
// lines of a .cfg file being built. Remembers the encoding of the last file read into it.
// The import commands stream a file's lines straight to the readers (LineStream) and keep
// only its encoding here; load() materialises the lines where a caller wants them all.
class TextLines
{
public:
    // Ansi is Windows-1252, the ANSI code page on every platform. Utf8NoMark is UTF-8 read
    // from a file without a mark, and written back without one.
    enum class Encoding { Unset, Ansi, Utf8, Utf8NoMark, Utf16LE, Utf16BE };

    // The encoding a byte-order mark at the head of a text names, and the mark's size; Unset
    // and 0 for a text without one.
    static std::pair<Encoding, qsizetype> markedEncoding(QByteArrayView head);

    // Replaces the lines with the decoded text of a file and remembers its encoding.
    void load(const QByteArray& bytes);
    // The file's bytes: the mark of the remembered encoding, then every line and CR LF.
    // Unset writes like Ansi, without a mark.
    QByteArray save() const;
    // Whether save() keeps every character of text: Windows-1252 turns the others into "?".
    bool canHold(QStringView text) const;
    // Removes every line that is blank after trimming; other lines stay as they are.
    void EraseEmptyLine();

    QStringList lines;
    Encoding encoding = Encoding::Unset; // kept when the lines are cleared
    // Rows of the service list whose line, as the last .cfg writer left it, holds characters
    // that the encoding cannot hold: the save tells the user about them.
    QList<int> lossyRows;
};
