/*
 * Cuts one part of a text into lines while reading the file through a sliding window. Each call to
 * nextUtf8() first asks endsHere() whether the part is over, then looks for a break, calling
 * readOn() when the window runs out, and hands out a view of the window or of the decoding buffer.
 * Reading on moves the window's bytes, so positions must be kept relative to m_pos or as file
 * offsets.
 */
#include "PartLines.h"

#include "AsciiText.h"
#include "PartSource.h"
#include "ReadNotes.h"
#include "ReadWindow.h"
#include "StoredUtf8.h"
#include "TextParts.h"
#include "Trim.h"
#include "Utf8Validator.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

// A line longer than the window grows it by at least this much.
constexpr qsizetype kStep = kPartLookAhead;

// The line's first characters as a note quotes them: its ASCII beginning.
QByteArrayView asciiHead(QByteArrayView line, qint64 limit)
{
    // Stopping at the first byte above 0x7F also keeps the cut from splitting a character.
    line = line.first(std::min<qsizetype>({line.size(), ReadNotes::QuotedLength, qsizetype(limit)}));
    const auto* other = std::find_if(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; });
    return line.first(other - line.begin());
}

} // namespace

bool PartLines::withinBound(const Span& span, QByteArrayView held, qint64 heldStart, qint64 lineStart)
{
    if (span.lineLimit < 0) return true;
    // With a start of 100 and a limit of 10, last is 110: a break there leaves a line of exactly
    // 10 bytes.
    const qint64 last = std::min(lineStart + span.lineLimit, span.size - 1); // a break here or before fits
    const auto breakIn = [](const char* from, const char* to) {
        bool ascii = true;
        return lineBreakIn(from, to, ascii) < to;
    };
    const qint64 heldEnd = std::min(heldStart + held.size(), last + 1);
    if (lineStart < heldEnd &&
        breakIn(held.data() + (lineStart - heldStart), held.data() + (heldEnd - heldStart)))
        return true;
    QByteArray piece(kStep, Qt::Uninitialized);
    QString failure; // the reader that reads on meets it again
    for (qint64 at = std::max(lineStart, heldEnd); at <= last;) {
        const qint64 got =
            span.source->readAt(piece.data(), at, std::min<qint64>(kStep, last + 1 - at), failure);
        if (got <= 0) return true; // the line ends with what the file holds
        if (breakIn(piece.constData(), piece.constData() + got)) return true;
        at += got;
    }
    // In the same example a text of 110 bytes gives last 109, and its unbroken line of 10 bytes
    // fits.
    return last < lineStart + span.lineLimit; // the file ends within the bound
}

PartLines::PartLines(const Span& span, const PartFormat& format, Mode mode, QByteArray& window,
                     qsizetype windowBytes, qint64 windowStart, ReadNotes& notes)
    : m_span(span), m_format(format), m_mode(mode), m_buf(window),
      m_normalSize(std::max(window.size(), kStep)), m_bufStart(windowStart), m_end(windowBytes),
      m_pos(qsizetype(span.begin - windowStart)), m_notes(notes)
{
}

bool PartLines::readOn()
{
    if (m_bufStart + m_end >= m_span.size) return false;
    if (m_pos > 0) {
        std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(m_end - m_pos));
        m_bufStart += m_pos;
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_end == m_buf.size()) {
        // A line longer than the window; a bounded line never needs more than its bound.
        qsizetype size = std::max(kStep, 2 * m_buf.size());
        if (m_span.lineLimit >= 0) size = qsizetype(std::min<qint64>(size, m_span.lineLimit + kStep));
        m_buf.resize(size);
    }
    const qint64 want = std::min<qint64>(m_buf.size() - m_end, m_span.size - (m_bufStart + m_end));
    const qint64 got = m_span.source->readAt(m_buf.data() + m_end, m_bufStart + m_end, want, m_failure);
    // A failed read adds nothing here but shortens the text below as the file's end does;
    // nextUtf8() tells the two apart by m_failure.
    if (got > 0) m_end += got;
    // The text ends where it ran out: a stream at its end, a file that got shorter.
    if (got < want) m_span.size = m_bufStart + m_end;
    m_span.source->keepFrom(m_span.reader, m_bufStart + m_end);
    return got > 0;
}

void PartLines::shrink()
{
    std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(m_end - m_pos));
    m_bufStart += m_pos;
    m_end -= m_pos;
    m_pos = 0;
    m_buf.resize(m_normalSize);
    m_buf.squeeze();
}

bool PartLines::endsHere()
{
    const qint64 at = m_bufStart + m_pos;
    if (at >= m_span.size || (m_pos == m_end && !readOn())) return true;
    if (at < m_span.nominalEnd) return false;
    // m_afterLineFeed starts out false, so a part takes its first line even when that line lies at
    // the nominal end.
    const bool ends = m_afterLineFeed && beginsPart(at);
    if (!ends && m_span.parts) m_span.parts->passedOver(at + 1);
    return ends;
}

bool PartLines::beginsPart(qint64 at)
{
    if (m_format.beginsEntry) {
        // The window's edge may cut the tag short. Reading on shifts m_pos, but at is a file
        // offset and stays right.
        while (m_end - m_pos < m_format.tagLength && readOn()) {
        }
        if (!m_format.beginsEntry(
                QByteArrayView(m_buf.constData() + m_pos, std::min(m_format.tagLength, m_end - m_pos))))
            return false;
    }
    return withinBound(m_span, QByteArrayView(m_buf.constData(), m_end), m_bufStart, at);
}

bool PartLines::nextUtf8(QByteArrayView& line)
{
    // The line handed out last is done with: a window grown for it need not stay so large.
    if (m_buf.size() > m_normalSize && m_end - m_pos <= m_normalSize / 2) shrink();
    while (!m_ended && !m_endsText) {
        if (endsHere()) {
            m_ended = true;
            break;
        }
        bool ascii = true;
        bool passing = false; // longer than the bound: nothing of it is kept
        Utf8Validator passed;
        qsizetype stop = m_pos;
        for (;;) {
            const char* base = m_buf.constData();
            bool pieceAscii = true;
            const qsizetype from = stop;
            stop = lineBreakIn(base + from, base + m_end, pieceAscii) - base;
            ascii = ascii && pieceAscii;
            if (!passing && m_span.lineLimit >= 0 && stop - m_pos > m_span.lineLimit) {
                passing = true;
                if (!m_quiet)
                    m_notes.passOverLong(
                        asciiHead(QByteArrayView(base + m_pos, stop - m_pos), m_span.lineLimit));
                // The pieces searched before the bound was passed go to the validator first, in
                // file order.
                passed.feed(QByteArrayView(base + m_pos, from - m_pos));
            }
            if (passing) {
                passed.feed(QByteArrayView(base + from, stop - from));
                // Giving up the searched bytes lets readOn() drop them, so the rest of an overlong
                // line does not grow the window.
                m_pos = stop;
            }
            // A CR on the window's last byte waits for the next read: an LF after it belongs to
            // the same break, and would otherwise count as an extra blank line.
            if (stop < m_end && !(base[stop] == '\r' && stop + 1 == m_end)) break;
            const qsizetype offset = stop - m_pos;
            if (!readOn()) break;
            // readOn() may have moved the line, so the stop is restored from its distance to
            // m_pos.
            stop = m_pos + offset;
        }
        // Tested before the line is used, so a line cut off by a failed read is not handed out.
        if (!m_failure.isEmpty()) {
            m_ended = true;
            return false;
        }
        const char* base = m_buf.constData();
        // Nothing of the line comes out, but its bytes still count for the encoding of the text.
        if (passing && !ascii) {
            m_multiByte = true;
            if (m_mode == Mode::Detect && !passed.isUtf8()) m_invalid = true;
        }
        if (stop < m_end && base[stop] == '\0') {
            m_endsText = true;
            if (!m_quiet && m_nulLine == 0) m_nulLine = m_lineNumber + 1;
        }
        if (passing && (stop == m_end || m_endsText)) {
            m_endedInLongLine = true; // the text ended within it
            break;
        }
        const QByteArrayView raw(base + m_pos, stop - m_pos);
        if (m_endsText) {
            if (raw.isEmpty()) break;
            m_pos = stop;
        } else if (stop == m_end) {
            m_pos = stop;
            m_afterLineFeed = false;
        } else {
            const bool crLf = base[stop] == '\r' && stop + 1 < m_end && base[stop + 1] == '\n';
            m_afterLineFeed = crLf || base[stop] == '\n';
            m_pos = stop + (crLf ? 2 : 1);
        }
        // Counted ahead of the test below, so blank and passed-over lines keep the numbering in
        // step with the file.
        ++m_lineNumber;
        if (passing || isBlank(raw)) continue;
        line = ascii ? raw : decoded(raw);
        return true;
    }
    return false;
}

void PartLines::skipRest()
{
    // Silences the notes and the NUL's line number, while line counts and encoding flags are still
    // updated.
    m_quiet = true;
    for (QByteArrayView line; nextUtf8(line);) {
    }
}

QByteArrayView PartLines::decoded(QByteArrayView raw)
{
    m_multiByte = true;
    // In Ansi mode, bytes that happen to form valid UTF-8 are still decoded as Windows-1252.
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
