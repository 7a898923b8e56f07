#include "PartLines.h"

#include "AsciiText.h"
#include "StoredUtf8.h"
#include "Trim.h"
#include "Windows1252.h"

bool PartLines::nextUtf8(QByteArrayView& line)
{
    const char* const base = m_bytes.data();
    const qsizetype end = m_bytes.size();
    while (m_pos < end && !m_endsText) {
        bool ascii = true;
        const qsizetype stop = lineBreakIn(base + m_pos, base + end, ascii) - base;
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
