#include "TextParts.h"

#include "MemoryText.h"
#include "ParallelParts.h"
#include "ReadWindow.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

// A part reads this far past its nominal end at first: a tag that begins before it ends within.
constexpr qint64 kLookAhead = kPartLookAhead;

} // namespace

TextParts::TextParts(PartSource& source, qint64 from, qint64 partBytes, qint64 lineLimit, PartFormat format,
                     PartLines::Mode mode, bool fromHead, const GroupFilter* groups)
    : m_source(source), m_from(from), m_size(source.size()), m_partBytes(std::max<qint64>(1, partBytes)),
      m_lineLimit(lineLimit), m_format(format), m_mode(mode), m_fromHead(fromHead), m_groups(groups),
      m_parts(std::max<qint64>(1, (m_size - from + m_partBytes - 1) / m_partBytes))
{
}

qint64 TextParts::boundaryIn(QByteArrayView bytes, qint64 bytesStart, qint64 nominal, qint64 nominalEnd,
                             size_t reader) const
{
    const qint64 bytesEnd = bytesStart + bytes.size();
    const char* base = bytes.data() - bytesStart; // indexed by file offset
    for (qint64 at = std::max(nominal, bytesStart + 1); at < nominalEnd && at <= bytesEnd;) {
        const void* lf = std::memchr(base + at - 1, '\n', size_t(std::min(nominalEnd, bytesEnd) - at + 1));
        if (!lf) return -1;
        const qint64 start = static_cast<const char*>(lf) - base + 1;
        if (start >= nominalEnd) return -1;
        const bool tagged = !m_format.beginsEntry ||
                            m_format.beginsEntry(
                                QByteArrayView(base + start, std::min(m_format.tagLength, bytesEnd - start)));
        const PartLines::Span span{&m_source, reader, m_size, start, nominalEnd, m_lineLimit};
        if (tagged && PartLines::withinBound(span, bytes, bytesStart, start)) return start;
        at = start + 1;
    }
    return -1;
}

std::unique_ptr<ParsedPart> TextParts::passedPart(qint64 index) const
{
    auto part = std::make_unique<ParsedPart>();
    part->begin = part->end = nominalEnd(index);
    return part;
}

std::unique_ptr<ParsedPart> TextParts::parse(qint64 index, size_t reader, QByteArray& buffer) const
{
    auto part = std::make_unique<ParsedPart>();
    part->groups = m_groups;
    const qint64 nominalBegin = m_from + index * m_partBytes;
    const qint64 nominalEnd = this->nominalEnd(index);
    // A part that does not start the run needs the byte before its start, and the bytes of
    // a tag that begins just before its nominal end.
    const qint64 bufferStart = firstByte(index);
    const qint64 want = std::min(m_size, nominalEnd + kLookAhead) - bufferStart;
    buffer.resize(qsizetype(want));
    const qint64 got = m_source.readAt(buffer.data(), bufferStart, want, part->readFailure);
    // Where a stream ends, once this part has seen it.
    const qint64 size = got >= 0 && got < want ? bufferStart + got : m_size;
    // A part without a boundary before its nominal end is empty: the part before reads on over it.
    const qint64 begin = got < 0      ? -1
                         : index == 0 ? m_from
                                      : boundaryIn(QByteArrayView(buffer.constData(), got), bufferStart,
                                                   nominalBegin, nominalEnd, reader);
    part->begin = part->end = begin < 0 ? std::min(nominalEnd, size) : begin;
    part->reachesEnd = part->end >= size;
    if (begin >= 0) {
        const PartLines::Span span{&m_source, reader, size, begin, nominalEnd, m_lineLimit, this};
        PartLines lines(span, m_format, m_mode, buffer, qsizetype(got), bufferStart, part->notes);
        part->outcome = m_format.read(lines, *part, index == 0 && m_fromHead);
        part->errorLine = lines.lineNumber();
        lines.skipRest();
        part->end = lines.end();
        part->lines = lines.lineNumber();
        part->endsText = lines.endsText() || lines.endedInLongLine();
        part->reachesEnd = lines.textEnded();
        part->endedInLongLine = lines.endedInLongLine();
        part->nulLine = lines.nulLine();
        part->multiByte = lines.sawMultiByte();
        part->invalid = lines.sawInvalid();
        part->readFailure = lines.readFailure();
    }
    return part;
}

void TextParts::passedOver(qint64 to) const
{
    for (qint64 was = m_passedTo; was < to && !m_passedTo.compare_exchange_weak(was, to);) {
    }
    // The first part not passed over is the first that may still read.
    m_source.keepFrom(0, firstByte((to - m_from) / m_partBytes));
}

void TextParts::run(const std::function<bool(std::unique_ptr<ParsedPart>& part)>& take)
{
    std::mutex mutex;
    std::condition_variable changed;
    qint64 next = 0;  // the next part a thread takes up
    qint64 taken = 0; // parts handed to take
    bool stop = false;
    const qint64 threads = std::min<qint64>(usableCores(), m_parts);
    const qint64 ahead = m_source.partsAhead(threads);
    std::vector<std::unique_ptr<ParsedPart>> done{size_t(ahead)}; // part i at i % ahead
    m_source.keepFrom(0, firstByte(0));

    const auto work = [&](size_t reader) {
        QByteArray buffer;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= m_parts || next < taken + ahead; });
            if (stop || next >= m_parts) return;
            const qint64 index = next++;
            // Only the parts before it have read on, over it or not.
            const bool passed = nominalEnd(index) <= m_passedTo;
            // Before the parts not begun give up their first bytes.
            m_source.keepFrom(reader, passed ? PartSource::Unknown : firstByte(index));
            m_source.keepFrom(0, firstByte(next));
            lock.unlock();
            std::unique_ptr<ParsedPart> part;
            try {
                part = passed ? passedPart(index) : parse(index, reader, buffer);
            } catch (const std::bad_alloc&) {
                part = std::make_unique<ParsedPart>();
                part->readFailure = notEnoughMemoryText();
            }
            m_source.keepFrom(reader, PartSource::Unknown);
            lock.lock();
            done[size_t(index % ahead)] = std::move(part);
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    // However the taking ends (an exception included), the workers stop before they are joined.
    struct Stopper
    {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        PartSource& source;
        ~Stopper()
        {
            {
                const std::lock_guard guard(mutex);
                stop = true;
            }
            changed.notify_all();
            source.stop();
        }
    };
    // A thread that cannot start (no memory for its stack) leaves the work to the others.
    for (qint64 i = 0; i < threads; ++i) {
        try {
            workers.emplace_back(work, size_t(i + 1));
        } catch (const std::system_error&) {
            break;
        }
    }
    if (workers.empty()) throw std::bad_alloc();
    const Stopper stopper{mutex, changed, stop, m_source};
    std::unique_lock lock(mutex);
    for (; taken < m_parts && !stop; ++taken) {
        changed.wait(lock, [&] { return done[size_t(taken % ahead)] != nullptr; });
        std::unique_ptr<ParsedPart> part = std::move(done[size_t(taken % ahead)]);
        lock.unlock();
        const bool last = part->reachesEnd; // take may keep the part
        const bool more = take(part) && !last;
        lock.lock();
        stop = !more;
        changed.notify_all();
    }
}
