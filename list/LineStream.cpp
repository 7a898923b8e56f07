#include "LineStream.h"

#include <QCoreApplication>

#include "AsciiText.h"
#include "ReadNotes.h"
#include "ReadWindow.h"
#include "StoredUtf8.h"
#include "Trim.h"
#include "Utf8Validator.h"
#include "Windows1252.h"

#include <QIODevice>
#include <QTemporaryFile>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr qsizetype kChunk = kReadWindow;
// A line read in pieces is handed out once this much of it waits, so the window never grows.
constexpr qsizetype kPiece = kChunk / 2;
// A pipe's encoding check keeps at most this much on disk; past it the text counts as UTF-8
// if it was so far.
constexpr qint64 kSpoolLimit = qint64(1) << 30;

} // namespace

LineStream::LineStream(QByteArray bytes, Blank blank, Unmarked unmarked)
    : m_buf(std::move(bytes)), m_end(m_buf.size()), m_atEnd(true), m_skipBlank(blank == Blank::Skip),
      m_utf8(QStringConverter::Utf8,
             QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
{
    readMark(unmarked);
}

LineStream::LineStream(QIODevice& device, Blank blank, qint64 byteLimit, Unmarked unmarked)
    : m_device(&device), m_skipBlank(blank == Blank::Skip), m_byteLimit(byteLimit),
      m_utf8(QStringConverter::Utf8,
             QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
{
    while (m_end < 3 && refill()) {
    }
    readMark(unmarked);
}

LineStream::~LineStream() = default;

void LineStream::readMark(Unmarked unmarked)
{
    const auto [marked, markSize] = TextLines::markedEncoding(QByteArrayView(m_buf.constData(), m_end));
    if (marked != TextLines::Encoding::Unset) {
        m_encoding = marked;
    } else if (unmarked == Unmarked::Utf8) {
        m_encoding = TextLines::Encoding::Utf8NoMark;
    } else {
        m_undecided = true;
    }
    m_pos = m_scan = markSize;
}

void LineStream::settleEncoding()
{
    if (m_undecided && (!m_device || !m_device->isSequential())) decideFrom(m_pos);
}

void LineStream::decideFrom(qsizetype start)
{
    m_undecided = false;
    if (unmarkedTextIsUtf8(start)) m_encoding = TextLines::Encoding::Utf8NoMark;
}

// Everything from the line's start on is checked before the line is decoded, so no line
// already handed to a reader has to be decoded again; the lines before it were ASCII. Only
// the text before a NUL counts, as only it is read.
bool LineStream::unmarkedTextIsUtf8(qsizetype start)
{
    Utf8Validator check;
    // False once the text or the check has ended.
    const auto feed = [&check](const char* data, qsizetype size) {
        const auto* nul = static_cast<const char*>(std::memchr(data, 0, size_t(size)));
        check.feed(QByteArrayView(data, nul ? nul - data : size));
        return !nul && !check.failed();
    };
    if (!feed(m_buf.constData() + start, m_end - start) || m_atEnd) return check.isUtf8();
    if (m_device->isSequential()) {
        if (!spoolReadAhead(feed)) m_atEnd = true;
        return check.isUtf8();
    }
    const qint64 back = m_device->pos();
    QByteArray piece(kChunk, Qt::Uninitialized);
    // Past the limit the text is refused anyway: no need to read on.
    for (qint64 got, ahead = m_bytesRead; (got = m_device->read(piece.data(), kChunk)) > 0;) {
        ahead += got;
        if (!feed(piece.constData(), got) || (m_byteLimit >= 0 && ahead > m_byteLimit)) break;
    }
    // Without the way back no further line is read; the device tells the caller why.
    if (!m_device->seek(back)) m_atEnd = true;
    return check.isUtf8();
}

// A pipe has no way back: what the check reads goes to a temporary file, which refill()
// reads before the pipe again. False when the file fails (the text then ends).
bool LineStream::spoolReadAhead(const std::function<bool(const char*, qsizetype)>& feed)
{
    m_spool = std::make_unique<QTemporaryFile>();
    if (!m_spool->open()) {
        m_failure =
            QCoreApplication::translate("LineStream", "No temporary file for checking the encoding: %1")
                .arg(m_spool->errorString());
        return false;
    }
    QByteArray piece(kChunk, Qt::Uninitialized);
    for (qint64 got, ahead = 0; ahead < kSpoolLimit && (got = m_device->read(piece.data(), kChunk)) > 0;) {
        ahead += got;
        if (m_spool->write(piece.constData(), got) != got) {
            m_failure = QCoreApplication::translate("LineStream", "Cannot keep the text read ahead: %1")
                            .arg(m_spool->errorString());
            return false;
        }
        if (!feed(piece.constData(), got) || (m_byteLimit >= 0 && m_bytesRead + ahead > m_byteLimit)) break;
    }
    if (!m_spool->seek(0)) {
        m_failure = QCoreApplication::translate("LineStream", "Cannot read back the text read ahead: %1")
                        .arg(m_spool->errorString());
        return false;
    }
    return true;
}

qint64 LineStream::readSource(char* to, qint64 max)
{
    if (m_spool) {
        const qint64 got = m_spool->read(to, max);
        if (got != 0) return got;
        m_spool.reset();
    }
    return m_device->read(to, max);
}

// Keeps the bytes from m_pos on, moved to the front, and reads more behind them.
bool LineStream::refill()
{
    if (m_atEnd) return false;
    if (m_tooMuch && m_tooMuch()) {
        m_tooLarge = true;
        m_atEnd = true;
        return false;
    }
    if (m_pos > 0) {
        std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(m_end - m_pos));
        m_end -= m_pos;
        m_scan -= m_pos;
        m_pos = 0;
    }
    if (m_end == m_buf.size()) {
        // A line longer than the window; a bounded line never needs more than its bound.
        qsizetype size = std::max(kChunk, 2 * m_buf.size());
        if (m_lineLimit >= 0) size = qsizetype(std::min<qint64>(size, m_lineLimit + kChunk));
        m_buf.resize(size);
    } else if (m_buf.size() > kChunk && m_end <= kChunk / 2) {
        shrink();
    }
    const qint64 got = readSource(m_buf.data() + m_end, m_buf.size() - m_end);
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += got;
    m_bytesRead += got;
    if (m_byteLimit >= 0 && m_bytesRead > m_byteLimit) {
        m_tooLarge = true;
        m_atEnd = true;
    }
    return true;
}

void LineStream::shrink()
{
    std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(m_end - m_pos));
    m_end -= m_pos;
    m_scan -= m_pos;
    m_pos = 0;
    m_buf.resize(kChunk);
    m_buf.squeeze();
}

bool LineStream::passingOver()
{
    if (m_passing || m_lineLimit < 0 || m_scan - m_pos <= m_lineLimit) return m_passing;
    m_passing = true;
    // Its bytes count for the encoding as any line's, though none of it is decoded.
    if (m_undecided) decideFrom(m_pos);
    const qsizetype unit = isUtf16() ? 2 : 1;
    QByteArray head;
    for (qsizetype at = m_pos; at + unit <= m_scan && head.size() < ReadNotes::QuotedLength; at += unit) {
        const char16_t u = isUtf16() ? unitAt(at) : char16_t(static_cast<unsigned char>(m_buf[at]));
        if (u >= 0x80) break;
        head += char(u);
    }
    if (m_notes) m_notes->passOverLong(head);
    return true;
}

void LineStream::endAtNul(qsizetype at)
{
    m_end = at;
    m_atEnd = true;
    if (m_nulLine == 0) m_nulLine = m_lineNumber + (m_midLine ? 0 : 1);
}

bool LineStream::nextRangeOfAnyEncoding(qsizetype& start, qsizetype& stop, bool inPieces)
{
    const bool lineStarts = !m_midLine;
    // The line handed out last is done with: a window grown for it need not stay so large.
    if (lineStarts && m_device && m_buf.size() > kChunk && m_end - m_pos <= kChunk / 2) shrink();
    const bool found = isUtf16() ? nextRangeUtf16(start, stop, inPieces) : nextRange(start, stop, inPieces);
    m_lineNumber += found && lineStarts;
    return found;
}

template <typename View>
bool LineStream::nextLine(View& line, View (LineStream::*convert)(qsizetype, qsizetype))
{
    qsizetype start = 0;
    qsizetype stop = 0;
    while (nextRangeOfAnyEncoding(start, stop)) {
        line = (this->*convert)(start, stop);
        if (!m_skipBlank || !isBlank(line)) return true;
    }
    return false;
}

bool LineStream::next(QStringView& line)
{
    return nextLine(line, &LineStream::decode);
}

bool LineStream::nextUtf8(QByteArrayView& line)
{
    return nextLine(line, &LineStream::utf8);
}

// For the single-byte encodings.
bool LineStream::nextRange(qsizetype& start, qsizetype& stop, bool inPieces)
{
    for (;;) {
        const char* base = m_buf.constData();
        m_scan = findAnyOf<'\n', '\r', '\0'>(base + m_scan, base + m_end) - base; // the next break or NUL
        if (!inPieces && passingOver()) m_pos = m_scan; // nothing of the line is kept
        if (m_scan == m_end) {
            const bool piece = inPieces && m_end - m_pos >= kPiece;
            if (!piece && refill()) continue;
            if (m_passing) return !(m_tooLarge = true); // no break came
            if (m_pos == m_end && !m_midLine) return false;
            start = m_pos;
            stop = m_pos = m_end;
            m_midLine = piece;
            return true;
        }
        const char c = base[m_scan];
        if (c == '\0') {
            endAtNul(m_scan);
            continue;
        }
        if (c == '\r' && m_scan + 1 == m_end && refill())
            continue; // an LF may follow in the bytes not read yet
        start = m_pos;
        stop = m_scan;
        m_pos = m_scan + (c == '\r' && m_scan + 1 < m_end && m_buf[m_scan + 1] == '\n' ? 2 : 1);
        m_scan = m_pos;
        m_midLine = false;
        m_passing = false;
        return true;
    }
}

char16_t LineStream::unitOf(const char* bytes) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    return m_encoding == TextLines::Encoding::Utf16LE ? char16_t(p[0] | p[1] << 8)
                                                      : char16_t(p[0] << 8 | p[1]);
}

// The same in UTF-16, two bytes a unit; an odd last byte stays with the last line.
bool LineStream::nextRangeUtf16(qsizetype& start, qsizetype& stop, bool inPieces)
{
    for (;;) {
        char16_t u = 0;
        while (m_end - m_scan >= 2 && (u = unitAt(m_scan)) != u'\n' && u != u'\r' && u != 0)
            m_scan += 2;
        if (!inPieces && passingOver()) m_pos = m_scan;
        if (m_end - m_scan < 2) {
            const bool piece = inPieces && m_scan - m_pos >= kPiece;
            if (!piece && refill()) continue;
            if (m_passing) return !(m_tooLarge = true); // no break came
            if (m_pos == m_end && !m_midLine) return false;
            start = m_pos;
            stop = m_pos = m_scan = piece ? m_scan : m_end;
            m_midLine = piece;
            return true;
        }
        if (u == 0) {
            endAtNul(m_scan);
            continue;
        }
        if (u == u'\r' && m_end - m_scan < 4 && refill()) continue;
        start = m_pos;
        stop = m_scan;
        m_pos = m_scan + (u == u'\r' && m_end - m_scan >= 4 && unitAt(m_scan + 2) == u'\n' ? 4 : 2);
        m_scan = m_pos;
        m_midLine = false;
        m_passing = false;
        return true;
    }
}

QStringView LineStream::decode(qsizetype start, qsizetype stop)
{
    const QByteArrayView raw(m_buf.constData() + start, stop - start);
    if (m_undecided && !isAscii(raw)) decideFrom(start);
    return decodeBytes(raw);
}

QStringView LineStream::decodeBytes(QByteArrayView raw)
{
    const qsizetype n = raw.size();
    const qsizetype need = isUtf16() ? (n + 1) / 2 : m_utf8.requiredSpace(n);
    if (m_line.size() < need) m_line.resize(need);
    QChar* out = m_line.data();
    switch (m_encoding) {
    case TextLines::Encoding::Utf8:
    case TextLines::Encoding::Utf8NoMark:
        return QStringView(out, m_utf8.appendToBuffer(out, raw));
    case TextLines::Encoding::Utf16LE:
    case TextLines::Encoding::Utf16BE:
        for (qsizetype i = 0; i + 1 < n; i += 2)
            out[i / 2] = QChar(unitOf(raw.data() + i));
        if (n % 2) out[n / 2] = QChar::ReplacementCharacter;
        return QStringView(out, need);
    default:
        return QStringView(out, Windows1252::decode(raw, out));
    }
}

QByteArrayView LineStream::utf8(qsizetype start, qsizetype stop)
{
    const QByteArrayView raw(m_buf.constData() + start, stop - start);
    if (m_undecided && !isAscii(raw)) decideFrom(start);
    const bool asIs =
        m_encoding == TextLines::Encoding::Ansi ? isAscii(raw) : !isUtf16() && raw.isValidUtf8();
    if (asIs) return raw;
    const QStringView text = decode(start, stop);
    if (m_utf8Line.size() < StoredUtf8::maxBytes(text.size()))
        m_utf8Line.resize(StoredUtf8::maxBytes(text.size()));
    char* out = m_utf8Line.data();
    return QByteArrayView(out, StoredUtf8::append(out, text) - out);
}

bool LineStream::blankBytes(qsizetype start, qsizetype stop) const
{
    if (!isUtf16()) return isBlank(QByteArrayView(m_buf.constData() + start, stop - start));
    if ((stop - start) % 2) return false; // the odd last byte is a U+FFFD
    for (qsizetype pos = start; pos < stop; pos += 2)
        if (unitAt(pos) > 0x20) return false;
    return true;
}

qsizetype LineStream::tagIn(QByteArrayView tag, qsizetype start, qsizetype stop, qsizetype seen)
{
    const qsizetype unit = isUtf16() ? 2 : 1;
    const QByteArrayView piece(m_buf.constData() + start, stop - start);
    // Begun in the pieces before, ended in this one.
    const qsizetype back = m_seam.size();
    if (back > 0) {
        const QByteArray seam = m_seam + piece.first(std::min(piece.size(), tag.size() - 1)).toByteArray();
        for (qsizetype at = 0; (at = seam.indexOf(tag, at)) >= 0 && at < back; ++at)
            if ((seen - back + at) % unit == 0) return seen - back + at;
    }
    for (qsizetype at = 0; (at = piece.indexOf(tag, at)) >= 0; ++at)
        if ((seen + at) % unit == 0) return seen + at;
    return -1;
}

bool LineStream::nextAfter(QLatin1StringView tag, qsizetype units, std::optional<QStringView>& after)
{
    QVarLengthArray<char, 16> bytes;
    for (char c : tag) {
        if (m_encoding == TextLines::Encoding::Utf16BE) bytes.append('\0');
        bytes.append(c);
        if (m_encoding == TextLines::Encoding::Utf16LE) bytes.append('\0');
    }
    const QByteArrayView tagBytes(bytes.constData(), bytes.size());
    // No code unit is made of more than four bytes, nor depends on bytes after its own.
    const qsizetype windowBytes = 4 * units + 4;
    qsizetype start = 0;
    qsizetype stop = 0;
    while (nextRangeOfAnyEncoding(start, stop, true)) {
        qsizetype seen = 0;         // bytes of the line before the piece
        qsizetype windowStart = -1; // in the line, once the tag is found
        bool blank = true;
        QByteArrayView window;
        m_window.clear();
        m_seam.clear();
        for (;;) {
            const QByteArrayView piece(m_buf.constData() + start, stop - start);
            if (m_undecided && !isAscii(piece)) decideFrom(start);
            if (windowStart < 0) {
                if (const qsizetype at = tagIn(tagBytes, start, stop, seen); at >= 0)
                    windowStart = at + tagBytes.size();
                else if (blank)
                    blank = blankBytes(start, stop);
            }
            if (windowStart >= 0) {
                const qsizetype from = std::max<qsizetype>(windowStart - seen, 0);
                const qsizetype to = std::min(windowStart + windowBytes - seen, piece.size());
                if (from < to && !m_midLine && m_window.isEmpty())
                    window = piece.sliced(from, to - from); // the line ends in this window
                else if (from < to)
                    m_window.append(piece.sliced(from, to - from));
            } else if (m_midLine) {
                const qsizetype keep = tagBytes.size() - 1;
                m_seam =
                    (piece.size() >= keep ? piece.last(keep).toByteArray() : m_seam + piece.toByteArray())
                        .right(keep);
            }
            seen += piece.size();
            if (!m_midLine || !nextRangeOfAnyEncoding(start, stop, true)) break;
        }
        if (windowStart >= 0) {
            const QStringView text = decodeBytes(m_window.isEmpty() ? window : QByteArrayView(m_window));
            after = text.first(std::min(units, text.size()));
            return true;
        }
        if (!m_skipBlank || !blank) {
            after.reset();
            return true;
        }
    }
    return false;
}
