#include "PartLines.h"

#include "StoredUtf8.h"
#include "Trim.h"
#include "Windows1252.h"

#include <cstdint>
#include <cstring>

namespace {

// The next CR, LF or NUL in [p, end), or end; ascii is cleared when a byte before it is not
// ASCII. One pass over the line, eight bytes at a time, for both.
const char* lineEnd(const char* p, const char* end, bool& ascii)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto holds = [](std::uint64_t word, char byte) {
        const std::uint64_t v = word ^ (ones * static_cast<unsigned char>(byte));
        return ((v - ones) & ~v & highs) != 0;
    };
    std::uint64_t any = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (holds(word, '\n') || holds(word, '\r') || holds(word, '\0')) break;
        any |= word;
    }
    for (; p < end && *p != '\n' && *p != '\r' && *p != '\0'; ++p)
        any |= static_cast<unsigned char>(*p);
    ascii = (any & highs) == 0;
    return p;
}

} // namespace

bool PartLines::nextUtf8(QByteArrayView& line)
{
    const char* const base = m_bytes.data();
    const qsizetype end = m_bytes.size();
    while (m_pos < end && !m_endsText) {
        bool ascii = true;
        const qsizetype stop = lineEnd(base + m_pos, base + end, ascii) - base;
        const QByteArrayView raw(base + m_pos, stop - m_pos);
        if (stop < end && base[stop] == '\0') {
            m_endsText = true;
            if (raw.isEmpty()) break;
            m_pos = stop;
        } else {
            m_pos = stop + (stop + 1 < end && base[stop] == '\r' && base[stop + 1] == '\n' ? 2 : 1);
        }
        ++m_lineNumber;
        if (isBlank(raw)) continue;
        line = ascii ? raw : decoded(raw);
        return true;
    }
    return false;
}

void PartLines::skipRest()
{
    for (QByteArrayView line; nextUtf8(line);) {
    }
}

QByteArrayView PartLines::decoded(QByteArrayView raw)
{
    m_multiByte = true;
    if (m_mode != Mode::Ansi && raw.isValidUtf8()) return raw;
    if (m_mode == Mode::Detect) m_invalid = true;
    m_text.resize(m_mode == Mode::Ansi ? raw.size() : m_utf8Decoder.requiredSpace(raw.size()));
    QChar* out = m_text.data();
    m_text.truncate(
        (m_mode == Mode::Ansi ? Windows1252::decode(raw, out) : m_utf8Decoder.appendToBuffer(out, raw)) -
        out);
    if (m_utf8.size() < StoredUtf8::maxBytes(m_text.size()))
        m_utf8.resize(StoredUtf8::maxBytes(m_text.size()));
    char* to = m_utf8.data();
    return QByteArrayView(to, StoredUtf8::append(to, m_text) - to);
}
