#pragma once

#include <QByteArrayView>
#include <QStringView>

// Trimming in this program removes every character from U+0000 to U+0020 at both ends:
// blanks, tabs, CR, LF and the other control characters (QString::trimmed differs).
inline QStringView trimmedView(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    return text.sliced(first, last - first);
}

inline bool isBlank(QStringView text)
{
    return trimmedView(text).isEmpty();
}

// The same over UTF-8 (or any ASCII-compatible) bytes: the characters up to U+0020 are the
// bytes up to 0x20, and no byte of a longer character is one of them.
inline QByteArrayView trimmedView(QByteArrayView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 0x20)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20)
        --last;
    return text.sliced(first, last - first);
}

inline bool isBlank(QByteArrayView text)
{
    return trimmedView(text).isEmpty();
}
