/*
 * Turns file bytes into a list of lines and back. load takes the lines and the encoding from a
 * LineStream; save picks its converter and byte-order mark by that encoding and ends each line
 * with CR LF, whatever ending it was read with. canHold must group the encodings as save does, or
 * its answer would not match what is written.
 */
#include "TextLines.h"

#include "LineStream.h"
#include "Trim.h"
#include "Windows1252.h"

#include <QStringEncoder>

std::pair<TextLines::Encoding, qsizetype> TextLines::markedEncoding(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF")) return {Encoding::Utf8, 3};
    if (head.startsWith("\xFF\xFE")) return {Encoding::Utf16LE, 2};
    if (head.startsWith("\xFE\xFF")) return {Encoding::Utf16BE, 2};
    return {Encoding::Unset, 0};
}

void TextLines::load(const QByteArray& bytes)
{
    // Blank lines are kept so that row numbers match the file and save can write them back.
    LineStream stream(bytes, LineStream::Blank::Keep);
    lines.clear();
    QStringView line;
    // The view is copied into a string of its own, since the list outlives the stream.
    while (stream.next(line))
        lines.append(line.toString());
    encoding = stream.encoding();
}

void TextLines::EraseEmptyLine()
{
    lines.removeIf([](const QString& line) { return isBlank(line); });
}

bool TextLines::canHold(QStringView text) const
{
    switch (encoding) {
    case Encoding::Unset:
    case Encoding::Ansi:
        return Windows1252::canEncode(text);
    case Encoding::Utf8:
    case Encoding::Utf8NoMark:
        // Only a lone surrogate makes UTF-16 invalid, and UTF-8 has no form for it.
        return text.isValidUtf16();
    default:
        return true; // UTF-16 keeps every code unit, a lone surrogate too
    }
}

QByteArray TextLines::save() const
{
    qsizetype units = 0;
    // The 2 is for CR LF.
    for (const QString& line : lines)
        units += line.size() + 2;
    QByteArray out;
    if (encoding == Encoding::Unset || encoding == Encoding::Ansi) {
        out.reserve(units);
        for (const QString& line : lines) {
            Windows1252::encode(line, out);
            out.append("\r\n");
        }
        return out;
    }
    // Unset and Ansi have returned above, so the default case here is Utf8 with its mark.
    const auto [converter, mark] = [this]() -> std::pair<QStringConverter::Encoding, QByteArrayView> {
        switch (encoding) {
        case Encoding::Utf16LE:
            return {QStringConverter::Utf16LE, "\xFF\xFE"};
        case Encoding::Utf16BE:
            return {QStringConverter::Utf16BE, "\xFE\xFF"};
        case Encoding::Utf8NoMark:
            return {QStringConverter::Utf8, {}};
        default:
            return {QStringConverter::Utf8, "\xEF\xBB\xBF"};
        }
    }();
    // Stateless, so a high surrogate at the end of one line is not carried over into the next
    // append.
    QStringEncoder encoder(converter, QStringConverter::Flag::Stateless);
    // Room for the worst case, as appendToBuffer does not check bounds. In UTF-8 with a mark, the
    // lines "ab" and "" count 6 units but fill just 3 + 6 = 9 bytes; the truncate below cuts the
    // rest.
    out.resize(mark.size() + encoder.requiredSpace(units));
    std::copy(mark.begin(), mark.end(), out.data());
    char* end = out.data() + mark.size();
    for (const QString& line : lines) {
        end = encoder.appendToBuffer(end, line);
        end = encoder.appendToBuffer(end, u"\r\n");
    }
    out.truncate(end - out.constData());
    return out;
}
