#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte in [p, end) that is one of Bytes, or end; sixteen bytes at a time where the
// processor compares that many at once, else eight, as the lines searched hold few of them.
template <char... Bytes> const char* findAnyOf(const char* p, const char* end)
{
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found = (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes))) | ...);
        if (found) return p + std::countr_zero(unsigned(found));
        p += 16;
    }
#else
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
#endif
    while (p < end && ((*p != Bytes) && ...))
        ++p;
    return p;
}

// The first CR, LF or NUL in [p, end), or end, and whether the bytes before it are all ASCII:
// the line break and the line's encoding found in one pass.
inline const char* lineBreakIn(const char* p, const char* end, bool& ascii)
{
    unsigned high = 0;
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned breaks = unsigned(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
            _mm_cmpeq_epi8(v, _mm_setzero_si128()))));
        const unsigned highs = unsigned(_mm_movemask_epi8(v));
        if (breaks) {
            const int at = std::countr_zero(breaks);
            ascii = (high | (highs & ((1u << at) - 1))) == 0;
            return p + at;
        }
        high |= highs;
        p += 16;
    }
#endif
    for (; p < end && *p != '\n' && *p != '\r' && *p != '\0'; ++p)
        high |= static_cast<unsigned char>(*p) & 0x80;
    ascii = high == 0;
    return p;
}
