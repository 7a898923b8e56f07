/*
 * Changes case one character at a time, moving only a-z and A-Z by 32, so the length of a text
 * changes only where CapitalizeWords trims it.
 */
#include "TextCase.h"

namespace {

QChar asciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

QChar asciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString AsciiUpperCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = asciiUpper(c);
    return out;
}

QString AsciiLowerCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = asciiLower(c);
    return out;
}

QString CapitalizeWords(const QString& text)
{
    QString out = text;
    // For example "dr. o'NEIL " becomes "Dr. O'neil" once trimmed.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = (i == 0 || text[i - 1] == u' ') ? asciiUpper(out[i]) : asciiLower(out[i]);
    qsizetype first = 0, last = out.size();
    // Control characters up to 0x20 go as well as spaces; a no-break space (0xA0) stays. Text made
    // only of trimmed characters ends up empty.
    while (first < last && isTrimmed(out[first]))
        ++first;
    while (last > first && isTrimmed(out[last - 1]))
        --last;
    return out.mid(first, last - first);
}
