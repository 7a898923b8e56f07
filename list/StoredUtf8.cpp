/*
 * Converts between UTF-16 and the stored bytes. Both directions first look for a lone surrogate
 * and leave text without one to Qt's converters; only text that holds one takes the slower path,
 * written by hand in append and cut into pieces in decode.
 */
#include "StoredUtf8.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

namespace StoredUtf8 {
namespace {

bool hasLoneSurrogate(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (!QChar::isSurrogate(u)) continue;
        if (!QChar::isHighSurrogate(u) || i + 1 == n || !QChar::isLowSurrogate(text[i + 1].unicode()))
            return true;
        // Steps over the low half of a pair, which would otherwise look lone on the next turn.
        ++i;
    }
    return false;
}

// The lead byte ED followed by A0..BF starts an encoded surrogate.
const char* findSurrogate(const char* p, const char* end)
{
    if (p == end) return end; // an empty view may have no address, which memchr must not get
    while ((p = static_cast<const char*>(std::memchr(p, '\xED', size_t(end - p)))) && end - p >= 3) {
        // ED also leads ordinary characters: ED 9F BF is U+D7FF and is passed over, while ED A0 80
        // is U+D800 and matches.
        if ((static_cast<unsigned char>(p[1]) & 0xE0) == 0xA0) return p;
        ++p;
    }
    return end;
}

QString decodeValid(QByteArrayView bytes)
{
    // Qt drops a leading byte-order mark unless told to keep it.
    QStringDecoder keepMark(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return keepMark.decode(bytes);
}

} // namespace

bool holdsLoneSurrogate(QByteArrayView bytes)
{
    return findSurrogate(bytes.data(), bytes.data() + bytes.size()) != bytes.data() + bytes.size();
}

char* append(char* out, QStringView text)
{
    // Qt's encoder would replace a lone surrogate, so it gets only text without one.
    if (!hasLoneSurrogate(text)) {
        QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return utf8.appendToBuffer(out, text);
    }
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // A proper pair is joined into one code point and takes four bytes, so two surrogates side
        // by side in the stored bytes never stand for a pair. A lone one falls to the three-byte
        // branch: U+D83D becomes ED A0 BD.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | c >> 18);
            *out++ = char(0x80 | (c >> 12 & 0x3F));
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    const char* surrogate = findSurrogate(p, end);
    // fromUtf8 drops a leading mark, so text that begins with one goes through decodeValid
    // instead.
    if (surrogate == end)
        return bytes.startsWith("\xEF\xBB\xBF") ? decodeValid(bytes) : QString::fromUtf8(bytes);
    QString text;
    // Enough for the whole result, as no UTF-8 sequence gives more UTF-16 units than it has bytes.
    text.reserve(bytes.size());
    for (;;) {
        text += decodeValid(QByteArrayView(p, surrogate));
        if (surrogate == end) return text;
        const auto* s = reinterpret_cast<const unsigned char*>(surrogate);
        // Undoes the three-byte form: ED A0 BD gives D000 | 0800 | 003D = D83D.
        text += QChar(char16_t((s[0] & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F)));
        p = surrogate + 3;
        surrogate = findSurrogate(p, end);
    }
}

} // namespace StoredUtf8
