#include "ListRead.h"

#include <QCoreApplication>

#include "EscapedField.h"
#include "ImportFrame.h"
#include "LineStream.h"
#include "ListFormat.h"
#include "MemoryText.h"
#include "PartedRead.h"
#include "ReadNotes.h"
#include "ReaderPrompts.h"

#include <QFile>
#include <new>

namespace {

constexpr qint64 kReadChunk = 256 * 1024;
// A merge apart copies the list first; the watch is asked between this many rows.
constexpr int kCopyRows = 1 << 16;

ReadResult resultOf(ReadOutcome outcome)
{
    switch (outcome) {
    case ReadOutcome::Completed:
        return ReadResult::Completed;
    case ReadOutcome::FormatError:
        return ReadResult::FormatError;
    case ReadOutcome::Abandoned:
        break;
    }
    return ReadResult::Abandoned;
}

QString tooLargeText(qint64 maxSize)
{
    if (maxSize % (1 << 20) == 0)
        return QCoreApplication::translate("ListRead", "The file is larger than %1 MiB.").arg(maxSize >> 20);
    return QCoreApplication::translate(
               "ListRead", "The file is larger than %1 bytes, more than any list of its format holds.")
        .arg(maxSize);
}

QString holdLimitText(qint64 limit)
{
    return QCoreApplication::translate("ListRead", "The list would take more than %1 MiB of memory.")
        .arg(limit >> 20);
}

QString nulLineText(qint64 line)
{
    return QCoreApplication::translate("ListRead",
                                       "The file holds a NUL byte at line %1: what follows it was not read.")
        .arg(line);
}

// What went wrong on the device, or an empty text.
QString deviceError(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->error() != QFileDevice::NoError ? file->errorString() : QString();
}

} // namespace

ReadSource ReadSource::file(const QString& path)
{
    ReadSource source;
    source.name = path;
    source.open = [path](QString& failure) -> std::unique_ptr<QIODevice> {
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::ReadOnly)) return file;
        failure = file->errorString();
        return nullptr;
    };
    return source;
}

ListRead::ListRead(ServiceList& into, Prompts& prompts, const ListFormat& format, ReadSource source,
                   ReadBounds bounds, bool failureBoxes)
    : m_into(&into), m_prompts(prompts), m_format(&format), m_source(std::move(source)), m_bounds(bounds),
      m_failureBoxes(failureBoxes)
{
}

ListRead::ListRead(const ServiceList& from, const ListFormat& format, ReadSource source, ReadBounds bounds,
                   bool failureBoxes)
    : m_own(std::make_unique<ServiceList>()), m_into(m_own.get()), m_copyOf(bounds.merge ? &from : nullptr),
      m_prompts(m_kept), m_format(&format), m_source(std::move(source)), m_bounds(bounds),
      m_failureBoxes(failureBoxes)
{
    if (from.recordsMerges()) m_own->recordMerges();
}

ListRead::~ListRead() = default;

// The path escaped, as kivora-cli prints it: a name holding a line feed or a terminal's control
// sequence stays inside its line.
QString ListRead::failureText(const char* sentence, const QString& name, const QString& reason)
{
    return QCoreApplication::translate("ListRead", sentence).arg(escapedField(name), reason);
}

void ListRead::run()
{
    QString reason;
    std::unique_ptr<QIODevice> device = m_source.open(reason);
    if (device && m_source.chooseFormat) {
        if (const ListFormat* chosen = m_source.chooseFormat(*device, reason))
            m_format = chosen;
        else
            device.reset();
    }
    if (!device) {
        m_failure = reason;
        if (m_failureBoxes) m_failureBox = failureText(m_source.openFailure, name(), reason);
        return;
    }
    // A source known to be too large is refused before any of it is read.
    if (m_format->maxSize >= 0 && !device->isSequential() && device->size() > m_format->maxSize) {
        m_failure = tooLargeText(m_format->maxSize);
        if (m_failureBoxes) m_failureBox = failureText(m_source.openFailure, name(), m_failure);
        return;
    }
    run(*device);
    // What the reader took before the source ended early stays, as at the end of a file cut there.
    if (m_result != ReadResult::Failed && m_source.endedEarly) {
        if (const QString why = m_source.endedEarly(*device); !why.isEmpty()) {
            m_failure = why;
            m_result = ReadResult::Failed;
        }
    }
    if (m_result == ReadResult::Failed && m_failureBoxes && !m_stopped)
        m_failureBox = failureText(m_source.readFailure, name(), m_failure);
}

void ListRead::interrupt()
{
    if (m_source.interrupt) m_source.interrupt();
}

void ListRead::run(QIODevice& device)
{
    if (!device.isSequential()) m_total = device.size();
    try {
        m_result = readDevice(device);
    } catch (const std::bad_alloc&) {
        // The reader's frame ended as the stack unwound: the list holds what it had taken.
        m_failure = notEnoughMemoryText();
        m_passedOverText.clear();
        m_nulText.clear();
        m_result = ReadResult::Failed;
    }
}

bool ListRead::goesOn(qint64 done)
{
    if (!m_stopped && m_watch && !m_watch(done, m_total)) m_stopped = true;
    return !m_stopped;
}

void ListRead::copyFrom(const ServiceList& from)
{
    ServiceList& list = *m_into;
    list.beginBulk(ListKey());
    for (int row = 0; row < from.RowCount(); ++row) {
        if (row % kCopyRows == 0 && !goesOn(0)) break;
        list.appendService(ListKey(), from.texts(row));
    }
    list.endBulk(ListKey());
    list.setSelectedRow(from.SelectedRow());
}

void ListRead::start()
{
    m_started = true;
    if (m_starting) m_starting();
}

ReadResult ListRead::readDevice(QIODevice& device)
{
    if (m_copyOf) copyFrom(*m_copyOf);
    if (m_stopped) return ReadResult::Failed;
    return m_format->readBytes ? readBytes(device) : readText(device);
}

// The whole file first, so a file that cannot be read whole leaves everything as it was.
ReadResult ListRead::readBytes(QIODevice& device)
{
    const qint64 maxSize = m_format->maxSize;
    QByteArray& bytes = m_rawBuffer;
    if (!device.isSequential()) bytes.reserve(qsizetype(std::min(device.size(), maxSize + 1)));
    while (bytes.size() <= maxSize) {
        if (!goesOn(bytes.size())) return ReadResult::Failed;
        const qsizetype before = bytes.size();
        bytes.resize(before + kReadChunk);
        const qint64 got = device.read(bytes.data() + before, kReadChunk);
        bytes.resize(before + std::max<qint64>(got, 0));
        if (got < 0) {
            m_failure = deviceError(device).isEmpty() ? device.errorString() : deviceError(device);
            return ReadResult::Failed;
        }
        if (got == 0) break;
    }
    if (bytes.size() > maxSize) {
        m_failure = tooLargeText(maxSize);
        return ReadResult::Failed;
    }
    start();
    ReaderPrompts prompts(m_prompts, name());
    ImportFrame frame(*m_into, m_bounds.merge, prompts);
    frame.keepGroups(m_bounds.groups);
    const ReadOutcome outcome = m_format->readBytes(m_rawBuffer, frame);
    m_ended = true;
    return resultOf(outcome);
}

// Line by line as the text is decoded, blank lines left out: a text file never sits in
// memory whole. Past the cost floor a read also ends once its services cost more than 7/4 of
// the text read: a service costs a row and a block header besides its text, so lines too
// short to hold a channel would cost the list twice their size and more.
ReadResult ListRead::readText(QIODevice& device)
{
    ServiceList& list = *m_into;
    qint64 limit = m_bounds.holdLimit;
    const qint64 heldBefore = m_bounds.merge ? list.heldBytes() : 0;
    const auto tooMuch = [&](qint64 bytesRead, qint64 waiting) {
        if (!goesOn(bytesRead)) return true;
        const qint64 held = list.heldBytes() + waiting;
        if (held - heldBefore > m_bounds.costFloor && 4 * (held - heldBefore) > 7 * bytesRead) {
            limit = std::max(m_bounds.costFloor, 7 * bytesRead / 4);
            return true;
        }
        return held > m_bounds.holdLimit;
    };
    start();
    ReadNotes notes;
    ReadResult result;
    bool tooLarge = false;
    qint64 nulLine = 0;
    QString failure;
    if (PartedRead::suits(device, *m_format, m_bounds.partBytes)) {
        PartedRead parts(device, *m_format, m_bounds.partBytes, m_bounds.holdLimit, tooMuch, m_bounds.groups);
        ReaderPrompts prompts(m_prompts, name(), [&parts] { return parts.lineNumber(); });
        ImportFrame frame(list, m_bounds.merge, prompts);
        frame.keepGroups(m_bounds.groups);
        result = resultOf(parts.read(frame, notes));
        m_encoding = parts.encoding();
        tooLarge = parts.tooLarge();
        nulLine = parts.nulLine();
        failure = parts.failure();
    } else {
        LineStream lines(device, LineStream::Blank::Skip, m_format->maxSize,
                         m_format->unmarkedUtf8 ? LineStream::Unmarked::Utf8 : LineStream::Unmarked::Detect);
        lines.stopWhen([&] { return tooMuch(lines.bytesRead(), 0); });
        lines.boundLines(m_bounds.holdLimit, notes);
        ReaderPrompts prompts(m_prompts, name(), [&lines] { return lines.lineNumber(); });
        ImportFrame frame(list, m_bounds.merge, prompts);
        frame.keepGroups(m_bounds.groups);
        result = resultOf(m_format->readLines(lines, frame, notes));
        // An unmarked text settles its encoding only where its first line that is not ASCII is read.
        if (!lines.tooLarge()) lines.settleEncoding();
        m_encoding = lines.encoding();
        tooLarge = lines.tooLarge();
        nulLine = lines.nulLine();
        failure = lines.failure();
    }
    if (result != ReadResult::Abandoned) {
        m_passedOverText = notes.passedOverText();
        if (nulLine > 0) m_nulText = nulLineText(nulLine);
    }
    if (tooLarge)
        m_failure = m_format->maxSize >= 0 ? tooLargeText(m_format->maxSize) : holdLimitText(limit);
    else if (!failure.isEmpty())
        m_failure = failure;
    else
        m_failure = deviceError(device);
    if (!m_failure.isEmpty()) result = ReadResult::Failed;
    m_playlistEnds = notes.playlist;
    m_ended = true;
    return result;
}

void ListRead::moveInto(ServiceList& list)
{
    list.takeOver(ListKey(), *m_own);
}
