#include "TextParts.h"

#include "ParallelParts.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>

namespace {

// Past a boundary's nominal place, the file is read on in steps of this size to find it.
constexpr qint64 kLookAhead = 64 * 1024;

} // namespace

TextParts::TextParts(int fd, qint64 from, qint64 size, qint64 partBytes, PartFormat format,
                     PartLines::Mode mode, bool fromHead)
    : m_fd(fd), m_from(from), m_size(size), m_partBytes(std::max<qint64>(1, partBytes)), m_format(format),
      m_mode(mode), m_fromHead(fromHead),
      m_parts(std::max<qint64>(1, (size - from + m_partBytes - 1) / m_partBytes))
{
}

bool TextParts::readInto(ReadBuffer& buffer, qint64 at, qint64 count, int& error) const
{
    const size_t old = buffer.size();
    buffer.resize(old + size_t(count));
    for (qint64 done = 0; done < count;) {
        const ssize_t got = ::pread(m_fd, buffer.data() + old + done, size_t(count - done), at + done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            buffer.resize(old + size_t(done));
            if (got < 0) error = errno;
            return got == 0; // the file got shorter: what is there is the text
        }
        done += got;
    }
    return true;
}

qint64 TextParts::boundaryFrom(qint64 nominal, ReadBuffer& buffer, qint64 bufferStart, int& error) const
{
    qint64 at = std::max(nominal, bufferStart + 1);
    for (;;) {
        const qint64 bufferEnd = bufferStart + qint64(buffer.size());
        const char* base = buffer.data() - bufferStart; // indexed by file offset
        while (at <= bufferEnd) {
            const void* lf = std::memchr(base + at - 1, '\n', size_t(bufferEnd - at + 1));
            if (!lf) {
                at = bufferEnd + 1;
                break;
            }
            const qint64 start = static_cast<const char*>(lf) - base + 1;
            if (!m_format.beginsEntry) return start;
            if (start + m_format.tagLength > bufferEnd && bufferEnd < m_size) {
                at = start; // the tag may lie beyond what is read
                break;
            }
            const qint64 seen = std::min(m_format.tagLength, bufferEnd - start);
            if (m_format.beginsEntry(QByteArrayView(base + start, seen))) return start;
            at = start + 1;
        }
        if (bufferEnd >= m_size) return m_size;
        if (!readInto(buffer, bufferEnd, std::min(kLookAhead, m_size - bufferEnd), error))
            return bufferStart + qint64(buffer.size());
        if (bufferStart + qint64(buffer.size()) == bufferEnd) return bufferEnd; // the file ended early
    }
}

std::unique_ptr<ParsedPart> TextParts::parse(qint64 index, ReadBuffer& buffer) const
{
    auto part = std::make_unique<ParsedPart>();
    const qint64 nominalBegin = m_from + index * m_partBytes;
    const qint64 nominalEnd = index + 1 == m_parts ? m_size : m_from + (index + 1) * m_partBytes;
    // A part that does not start the run needs the byte before its start.
    const qint64 bufferStart = index == 0 ? m_from : nominalBegin - 1;
    buffer.clear();
    int error = 0;
    readInto(buffer, bufferStart, std::min(m_size, nominalEnd + kLookAhead) - bufferStart, error);
    const qint64 begin = index == 0 ? m_from
                         : error    ? m_size
                                    : boundaryFrom(nominalBegin, buffer, bufferStart, error);
    part->begin = part->end = begin;
    if (!error && begin < nominalEnd) {
        const qint64 end =
            index + 1 == m_parts ? m_size : boundaryFrom(nominalEnd, buffer, bufferStart, error);
        if (!error) {
            part->end = end;
            const QByteArrayView bytes(buffer.data() + (begin - bufferStart), end - begin);
            PartLines lines(bytes, m_mode, end >= m_size);
            part->outcome = m_format.read(lines, *part, index == 0 && m_fromHead);
            part->errorLine = lines.lineNumber();
            lines.skipRest();
            part->lines = lines.lineNumber();
            part->endsText = lines.endsText();
            part->multiByte = lines.sawMultiByte();
            part->invalid = lines.sawInvalid();
        }
    }
    if (error) part->readFailure = QString::fromLocal8Bit(std::strerror(error));
    return part;
}

void TextParts::run(const std::function<bool(std::unique_ptr<ParsedPart>& part)>& take)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<ParsedPart>> done{size_t(m_parts)};
    qint64 next = 0;  // the next part a thread takes up
    qint64 taken = 0; // parts handed to take
    bool stop = false;
    const qint64 threads = std::min<qint64>(usableCores(), m_parts);
    const qint64 ahead = 2 * threads + 2;

    const auto work = [&] {
        ReadBuffer buffer;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= m_parts || next < taken + ahead; });
            if (stop || next >= m_parts) return;
            const qint64 index = next++;
            lock.unlock();
            std::unique_ptr<ParsedPart> part;
            try {
                part = parse(index, buffer);
            } catch (const std::bad_alloc&) {
                part = std::make_unique<ParsedPart>();
                part->readFailure = QStringLiteral("Not enough memory to read on.");
            }
            lock.lock();
            done[size_t(index)] = std::move(part);
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (qint64 i = 0; i < threads; ++i)
        workers.emplace_back(work);
    std::unique_lock lock(mutex);
    for (; taken < m_parts && !stop; ++taken) {
        changed.wait(lock, [&] { return done[size_t(taken)] != nullptr; });
        std::unique_ptr<ParsedPart> part = std::move(done[size_t(taken)]);
        lock.unlock();
        const bool more = take(part);
        lock.lock();
        stop = !more;
        changed.notify_all();
    }
    stop = true;
    changed.notify_all();
    lock.unlock();
}
