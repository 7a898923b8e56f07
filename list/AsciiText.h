#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <algorithm>

// ASCII text folds case only to ASCII, so it can be compared byte by byte; other text may
// fold across scripts (U+212A KELVIN SIGN folds to 'k') and needs Qt's case folding.
inline bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

inline bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
