#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <cstring>

// ASCII text folds case only to ASCII, so it can be compared byte by byte; other text may
// fold across scripts (U+212A KELVIN SIGN folds to 'k') and needs Qt's case folding.
inline bool isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time, which the compiler widens further: every line read passes here.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::uint64_t any = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        any |= word;
    }
    for (; p < end; ++p)
        any |= static_cast<unsigned char>(*p);
    return (any & 0x8080808080808080ULL) == 0;
}

inline bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The first byte in [p, end) that is one of Bytes, or end; eight bytes at a time where none
// is, as the lines searched hold few of them.
template <char... Bytes> const char* findAnyOf(const char* p, const char* end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto holds = [](std::uint64_t word, char byte) {
        const std::uint64_t v = word ^ (ones * static_cast<unsigned char>(byte));
        return ((v - ones) & ~v & highs) != 0;
    };
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if ((holds(word, Bytes) || ...)) break;
        p += 8;
    }
    while (p < end && ((*p != Bytes) && ...))
        ++p;
    return p;
}
