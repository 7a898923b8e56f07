/*
 * Checks UTF-8 piece by piece: a lead byte sets how many continuation bytes are due and the range
 * the next one must fall in. That state lives in the members, so a sequence cut at the end of one
 * call is resumed by the next.
 */
#include "Utf8Validator.h"

#include <cstdint>
#include <cstring>

bool Utf8Validator::feed(QByteArrayView bytes)
{
    if (m_failed) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (m_need > 0) {
            if (*p < m_low || *p > m_high) return fail();
            // A narrowed range binds only the first continuation byte: after 0xE0 comes A0 to BF,
            // then 80 to BF again.
            m_low = 0x80;
            m_high = 0xBF;
            --m_need;
            ++p;
            continue;
        }
        // Most of a list is ASCII: eight bytes at a time while no high bit is set.
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char b = *p++;
        if (b < 0x80) continue;
        m_multiByte = true;
        if (b >= 0xC2 && b <= 0xDF) {
            m_need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_need = 2;
            if (b == 0xE0) m_low = 0xA0;  // overlong
            if (b == 0xED) m_high = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_need = 3;
            if (b == 0xF0) m_low = 0x90;  // overlong
            if (b == 0xF4) m_high = 0x8F; // above U+10FFFF
        } else {
            return fail();
        }
    }
    return true;
}
