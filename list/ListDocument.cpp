#include "ListDocument.h"

#include "AtomicWrite.h"
#include "CfgFile.h"
#include "ChangeHistory.h"
#include "EscapedField.h"
#include "LineStream.h"
#include "ListFormat.h"
#include "MemoryText.h"
#include "PartedRead.h"
#include "Prompts.h"
#include "ReadNotes.h"
#include "ReaderPrompts.h"

#include <QFile>
#include <new>
#include <unistd.h>

namespace {

constexpr qint64 kReadChunk = 256 * 1024;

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
    if (maxSize % (1 << 20) == 0) return QStringLiteral("The file is larger than %1 MiB.").arg(maxSize >> 20);
    return QStringLiteral("The file is larger than %1 bytes, more than any list of its format holds.")
        .arg(maxSize);
}

QString holdLimitText(qint64 limit)
{
    return QStringLiteral("The list would take more than %1 MiB of memory.").arg(limit >> 20);
}

QString nulLineText(qint64 line)
{
    return QStringLiteral("The file holds a NUL byte at line %1: what follows it was not read.").arg(line);
}

// What went wrong on the device, or an empty text.
QString deviceError(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->error() != QFileDevice::NoError ? file->errorString() : QString();
}

// Reads the device to its end into bytes; the reason when it fails or goes past maxSize.
QString readWhole(QIODevice& device, qint64 maxSize, QByteArray& bytes)
{
    if (!device.isSequential()) bytes.reserve(qsizetype(std::min(device.size(), maxSize + 1)));
    while (bytes.size() <= maxSize) {
        const qsizetype before = bytes.size();
        bytes.resize(before + kReadChunk);
        const qint64 got = device.read(bytes.data() + before, kReadChunk);
        bytes.resize(before + std::max<qint64>(got, 0));
        if (got < 0) return deviceError(device).isEmpty() ? device.errorString() : deviceError(device);
        if (got == 0) break;
    }
    return bytes.size() > maxSize ? tooLargeText(maxSize) : QString();
}

// The path escaped, as kivora-cli prints it: a name holding a line feed or a terminal's control
// sequence stays inside its line.
QString failureText(const char* action, const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot %1 file \"%2\". %3").arg(QLatin1String(action), escapedField(path), reason);
}

QString writeFailureText(const QString& path, const AtomicWrite::Failure& failure)
{
    return failureText(failure.created ? "write" : "create", path, failure.reason);
}

} // namespace

ListDocument::ListDocument(Prompts& prompts, QObject* parent) : QObject(parent), m_prompts(prompts) {}

qint64 ListDocument::defaultHoldLimit()
{
    constexpr qint64 floor = qint64(1) << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return floor;
    return std::max(floor, qint64(pages) * pageSize / 8);
}

ReadResult ListDocument::readFile(const QString& path, const ListFormat& format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompts.error(failureText("open", path, file.errorString()));
        return ReadResult::Failed;
    }
    // A file known to be too large is refused before any of it is read.
    if (format.maxSize >= 0 && !file.isSequential() && file.size() > format.maxSize) {
        m_prompts.error(failureText("open", path, tooLargeText(format.maxSize)));
        return ReadResult::Failed;
    }
    const ReadResult result = readFrom(file, format, path);
    if (result == ReadResult::Failed) m_prompts.error(failureText("read", path, m_failure));
    return result;
}

ReadResult ListDocument::readFrom(QIODevice& device, const ListFormat& format, const QString& name)
{
    bool started = false;
    try {
        return readDevice(device, format, name, started);
    } catch (const std::bad_alloc&) {
        // The reader's frame ended as the stack unwound: the list holds what it had taken.
        m_failure = notEnoughMemoryText();
        m_passedOverText.clear();
        m_nulText.clear();
        if (started) {
            m_currentPath = name;
            emit read(name);
        }
        return ReadResult::Failed;
    }
}

ReadResult ListDocument::readDevice(QIODevice& device, const ListFormat& format, const QString& name,
                                    bool& started)
{
    m_failure.clear();
    m_passedOverText.clear();
    m_nulText.clear();
    if (format.readBytes) {
        // The whole file first, so a file that cannot be read whole leaves everything as it was.
        QByteArray bytes;
        if (const QString problem = readWhole(device, format.maxSize, bytes); !problem.isEmpty()) {
            m_failure = problem;
            return ReadResult::Failed;
        }
        m_RawBuffer = std::move(bytes);
        started = true;
        return resultOf(readWith(
            name, [this, &format](ImportFrame& frame) { return format.readBytes(m_RawBuffer, frame); }));
    }
    // Line by line as the text is decoded, blank lines left out: a text file never sits in
    // memory whole. LineList keeps only the encoding. Past the cost floor a read also ends
    // once its services cost more than 7/4 of the text read: a service costs a row and a
    // block header besides its text, so lines too short to hold a channel would cost the
    // list twice their size and more.
    qint64 limit = m_holdLimit;
    const qint64 heldBefore = m_MergeMode ? m_services.heldBytes() : 0;
    const auto tooMuch = [&](qint64 bytesRead, qint64 waiting) {
        const qint64 held = m_services.heldBytes() + waiting;
        if (held - heldBefore > m_costFloor && 4 * (held - heldBefore) > 7 * bytesRead) {
            limit = std::max(m_costFloor, 7 * bytesRead / 4);
            return true;
        }
        return held > m_holdLimit;
    };
    started = true;
    emit aboutToRead();
    m_LineList.lines.clear();
    ReadNotes notes;
    ReadResult result;
    bool tooLarge = false;
    qint64 nulLine = 0;
    QString failure;
    if (PartedRead::suits(device, format, m_partBytes)) {
        PartedRead parts(device, format, m_partBytes, m_holdLimit, tooMuch, groupFilter());
        ReaderPrompts prompts(m_prompts, name, [&parts] { return parts.lineNumber(); });
        result = resultOf(
            runReader(prompts, [&parts, &notes](ImportFrame& frame) { return parts.read(frame, notes); }));
        m_LineList.encoding = parts.encoding();
        tooLarge = parts.tooLarge();
        nulLine = parts.nulLine();
        failure = parts.failure();
    } else {
        LineStream lines(device, LineStream::Blank::Skip, format.maxSize,
                         format.unmarkedUtf8 ? LineStream::Unmarked::Utf8 : LineStream::Unmarked::Detect);
        lines.stopWhen([&] { return tooMuch(lines.bytesRead(), 0); });
        lines.boundLines(m_holdLimit, notes);
        ReaderPrompts prompts(m_prompts, name, [&lines] { return lines.lineNumber(); });
        result = resultOf(runReader(prompts, [&lines, &format, &notes](ImportFrame& frame) {
            return format.readLines(lines, frame, notes);
        }));
        // An unmarked text settles its encoding only where its first line that is not ASCII is read.
        if (!lines.tooLarge()) lines.settleEncoding();
        m_LineList.encoding = lines.encoding();
        tooLarge = lines.tooLarge();
        nulLine = lines.nulLine();
        failure = lines.failure();
    }
    if (result != ReadResult::Abandoned) {
        m_passedOverText = notes.passedOverText();
        if (nulLine > 0) m_nulText = nulLineText(nulLine);
    }
    if (tooLarge)
        m_failure = format.maxSize >= 0 ? tooLargeText(format.maxSize) : holdLimitText(limit);
    else if (!failure.isEmpty())
        m_failure = failure;
    else
        m_failure = deviceError(device);
    if (!m_failure.isEmpty()) result = ReadResult::Failed;
    endRead(name, notes);
    return result;
}

ReadOutcome ListDocument::readWith(const QString& name, const Reader& reader)
{
    m_failure.clear();
    m_passedOverText.clear();
    m_nulText.clear();
    emit aboutToRead();
    ReaderPrompts prompts(m_prompts, name);
    const ReadOutcome outcome = runReader(prompts, reader);
    endRead(name, {});
    return outcome;
}

ReadOutcome ListDocument::runReader(Prompts& prompts, const Reader& reader)
{
    ImportFrame frame(m_services, m_MergeMode, prompts);
    frame.keepGroups(groupFilter());
    return reader(frame);
}

void ListDocument::endRead(const QString& name, const ReadNotes& notes)
{
    if (!m_MergeMode) m_playlistEnds = notes.playlist;
    m_currentPath = name;
    emit read(name);
}

QByteArray ListDocument::image(const ListFormat& format, bool adminMode)
{
    m_lossText.clear();
    m_LineList.lossyRows.clear();
    if (format.writeBytes)
        format.writeBytes(m_services, adminMode, m_prompts, m_RawBuffer);
    else
        format.writeLines(m_services, adminMode, m_prompts, m_LineList);
    if (!m_LineList.lossyRows.isEmpty())
        m_lossText = CfgFile::lossyCharactersText(m_LineList.lossyRows, m_services);
    m_losses = format.losses ? format.losses(m_services, adminMode, m_LineList) : SaveLosses();
    return format.writeBytes ? m_RawBuffer : m_LineList.save();
}

bool ListDocument::save(const QString& path, const ListFormat& format, bool adminMode)
{
    m_lossText.clear();
    m_losses = {};
    std::optional<AtomicWrite::Failure> failure;
    try {
        failure = format.writeFile
                      ? AtomicWrite::replaceFile(path,
                                                 [this, &format](QIODevice& file) {
                                                     return format.writeFile(m_services, m_playlistEnds,
                                                                             m_prompts, file);
                                                 })
                      : AtomicWrite::replaceFile(path, image(format, adminMode));
    } catch (const std::bad_alloc&) {
        // The file being written is dropped as it unwinds: the earlier one stays.
        failure = AtomicWrite::Failure{true, QStringLiteral("Not enough memory to write it.")};
    }
    if (failure) {
        m_prompts.error(writeFailureText(path, *failure));
        return false;
    }
    m_currentPath = path;
    if (keepsEveryService(format)) {
        setModified(false);
        emit saved(path);
    }
    return true;
}

bool ListDocument::keepsEveryService(const ListFormat& format) const
{
    if (!format.keepsWhole) return true;
    for (int row = 0; row < m_services.RowCount(); ++row)
        if (!format.keepsWhole(m_services.texts(row))) return false;
    return true;
}

bool ListDocument::mayWrite(const QString& path)
{
    const std::optional<AtomicWrite::Failure> refused = AtomicWrite::refusal(path);
    if (refused) m_prompts.error(writeFailureText(path, *refused));
    return !refused;
}

bool ListDocument::mayLoseChanges(const QString& question)
{
    return !m_ListModified || m_prompts.confirm(question);
}

void ListDocument::follow(ChangeHistory& history)
{
    connect(&history, &ChangeHistory::moved, this,
            [this, &history] { setModified(!history.atCleanState()); });
}

void ListDocument::setModified(bool modified)
{
    if (m_ListModified == modified) return;
    m_ListModified = modified;
    emit modifiedChanged(modified);
}
