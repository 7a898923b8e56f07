/*
 * Converts between Windows-1252 bytes and UTF-16. Decoding looks each byte up in a 256-entry table
 * built at compile time; encoding passes the ranges that are equal in both and searches the 32
 * special entries for the rest.
 */
#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace Windows1252 {
namespace {

// 0x80 to 0x9F; the other bytes are their own code points.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeTable()
{
    std::array<char16_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
        t[b] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
    return t;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

char fromUnicode(char16_t c)
{
    // U+0080 to U+009F must go through the search: U+0081 is found there and gives 0x81, while
    // U+0080 is not and gives "?", because byte 0x80 is the euro sign.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (unsigned i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return char(0x80 + i);
    return '?';
}

} // namespace

char16_t toUnicode(unsigned char byte)
{
    return kTable[byte];
}

QChar* decode(QByteArrayView bytes, QChar* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end)
        *out++ = QChar(kTable[*p++]);
    return out;
}

void encode(QStringView text, QByteArray& out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) ++i; // one character, one "?"
        out.append(fromUnicode(c.unicode()));
    }
}

bool canEncode(QStringView text)
{
    // A real "?" is let through first, since fromUnicode() returns the same character for a
    // failure.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'?' || fromUnicode(c.unicode()) != '?'; });
}

} // namespace Windows1252
