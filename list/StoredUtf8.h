#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The list keeps its texts as UTF-8 extended the way WTF-8 extends it: a lone surrogate,
// which a UTF-16 file may hold, is stored as the three bytes UTF-8 gives any other code
// point of its value. Plain UTF-8 never holds those bytes, so every text comes back exactly
// as it went in, and valid UTF-8 is stored as it is.
namespace StoredUtf8 {

// The most bytes a text of this many UTF-16 units takes.
constexpr qsizetype maxBytes(qsizetype units)
{
    return 3 * units;
}

// Writes the text at out, which has room for maxBytes(text.size()); returns the end.
char* append(char* out, QStringView text);

// The text of stored bytes. A leading U+FEFF is part of the text, not a mark to drop.
QString decode(QByteArrayView bytes);

// True when the stored bytes hold a lone surrogate, which plain UTF-8 cannot carry.
bool holdsLoneSurrogate(QByteArrayView bytes);

} // namespace StoredUtf8
