/*
 * Reads service lists into the document's services, writes them out again and tracks unsaved
 * changes. A read made by readSource, readFrom or readApart ends in take, which brings over its
 * texts, encoding and path and sends the signals; readWith instead runs a caller's reader in an
 * ImportFrame. Saving is write, which replaces the file, followed by endSave, which reports the
 * failure or records the path and the modified state.
 */
#include "ListDocument.h"

#include "CfgFile.h"
#include "ChangeHistory.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "ReaderPrompts.h"

#include <new>
#include <unistd.h>

namespace {

// The macro only marks the two texts for translation under ListRead; they are passed on
// untranslated.
QString writeFailureText(const QString& path, const AtomicWrite::Failure& failure)
{
    return ListRead::failureText(failure.created
                                     ? QT_TRANSLATE_NOOP("ListRead", "Cannot write file \"%1\". %2")
                                     : QT_TRANSLATE_NOOP("ListRead", "Cannot create file \"%1\". %2"),
                                 path, failure.reason);
}

} // namespace

ListDocument::ListDocument(Prompts& prompts, QObject* parent) : QObject(parent), m_prompts(prompts) {}

// An eighth of the physical memory, but never under 1 GiB: 16 GiB gives 2 GiB, while 4 GiB would
// give 512 MiB and is raised to the floor. The floor also serves when sysconf cannot tell, as it
// then returns -1.
qint64 ListDocument::defaultHoldLimit()
{
    constexpr qint64 floor = qint64(1) << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return floor;
    // Widened before multiplying, as the product may not fit a 32-bit long.
    return std::max(floor, qint64(pages) * pageSize / 8);
}

ReadBounds ListDocument::bounds() const
{
    return {m_MergeMode, m_holdLimit, m_costFloor, m_partBytes, groupFilter()};
}

ReadResult ListDocument::readFile(const QString& path, const ListFormat& format)
{
    return readSource(ReadSource::file(path), format);
}

ReadResult ListDocument::readSource(ReadSource source, const ListFormat& format)
{
    ListRead read(m_services, m_prompts, format, std::move(source), bounds(), true);
    return readInPlace(read, nullptr);
}

ReadResult ListDocument::readFrom(QIODevice& device, const ListFormat& format, const QString& name)
{
    ReadSource source;
    source.name = name;
    ListRead read(m_services, m_prompts, format, std::move(source), bounds(), false);
    return readInPlace(read, &device);
}

ReadResult ListDocument::readInPlace(ListRead& read, QIODevice* device)
{
    // A read in place announces itself from within its run; for one made apart, take does so.
    read.whenStarting([this] { emit aboutToRead(); });
    if (device)
        read.run(*device);
    else
        read.run();
    return take(read);
}

// Gets no prompts: the boxes of such a read are kept in it until take shows them. The caller runs
// it and then hands it to take.
std::unique_ptr<ListRead> ListDocument::readApart(ReadSource source, const ListFormat& format,
                                                  bool failureBoxes)
{
    return std::make_unique<ListRead>(m_services, format, std::move(source), bounds(), failureBoxes);
}

ReadResult ListDocument::take(ListRead& read)
{
    if (read.isApart()) {
        // Listeners must hear aboutToRead before the services change. A read that never started
        // leaves the list as it was, though its kept boxes still appear.
        if (read.started()) {
            emit aboutToRead();
            read.moveInto(m_services);
        }
        read.keptBoxes().showTo(m_prompts);
    }
    m_failure = read.failure();
    m_passedOverText = read.passedOverText();
    m_nulText = read.nulText();
    if (read.started()) {
        // The raw bytes are moved out of the read, so a read can be taken only once.
        if (read.format().readBytes)
            m_RawBuffer = std::move(read.rawBuffer());
        else
            m_LineList.lines.clear();
        if (read.encoding()) m_LineList.encoding = *read.encoding();
        // The merge setting the read was made with counts, not m_MergeMode, which may differ by
        // now. A merge, or a read that did not end, leaves the earlier playlist ends in place.
        if (read.ended() && !read.bounds().merge) m_playlistEnds = read.playlistEnds();
        m_currentPath = read.name();
        emit this->read(read.name());
    }
    // Shown last, when the list and its listeners are already up to date.
    if (!read.failureBox().isEmpty()) m_prompts.error(read.failureBox());
    return read.result();
}

ReadOutcome ListDocument::readWith(const QString& name, const Reader& reader)
{
    m_failure.clear();
    m_passedOverText.clear();
    m_nulText.clear();
    emit aboutToRead();
    ReadOutcome outcome;
    {
        // The frame ends (its held entries taken, a merge's record kept) before read() is told.
        ReaderPrompts prompts(m_prompts, name);
        ImportFrame frame(m_services, m_MergeMode, prompts);
        frame.keepGroups(groupFilter());
        outcome = reader(frame);
    }
    // Whatever the outcome, the path is set and read() is sent, as the reader may have taken
    // entries before it stopped.
    if (!m_MergeMode) m_playlistEnds = {};
    m_currentPath = name;
    emit read(name);
    return outcome;
}

QByteArray ListDocument::image(const ListFormat& format, bool adminMode)
{
    return imageWith(format, adminMode, m_prompts);
}

QByteArray ListDocument::imageWith(const ListFormat& format, bool adminMode, Prompts& prompts)
{
    m_lossText.clear();
    // Emptied first, or rows noted for an earlier image would be reported again.
    m_LineList.lossyRows.clear();
    if (format.writeBytes)
        format.writeBytes(m_services, adminMode, prompts, m_RawBuffer);
    else
        format.writeLines(m_services, adminMode, prompts, m_LineList);
    if (!m_LineList.lossyRows.isEmpty())
        m_lossText = CfgFile::lossyCharactersText(m_LineList.lossyRows, m_services);
    m_losses = format.losses ? format.losses(m_services, adminMode, m_LineList) : SaveLosses();
    return format.writeBytes ? m_RawBuffer : m_LineList.save();
}

bool ListDocument::save(const QString& path, const ListFormat& format, bool adminMode)
{
    return endSave(path, write(path, format, adminMode, m_prompts));
}

// A format with writeFile writes straight to the file; for the others the whole image is built in
// memory first. The loss results are cleared here because the first way never reaches imageWith.
ListDocument::Written ListDocument::write(const QString& path, const ListFormat& format, bool adminMode,
                                          Prompts& prompts, const AtomicWrite::Watch& watch)
{
    m_lossText.clear();
    m_losses = {};
    Written written;
    try {
        written.failure = format.writeFile
                              ? AtomicWrite::replaceFile(
                                    path,
                                    [this, &format, &prompts](QIODevice& file) {
                                        return format.writeFile(m_services, m_playlistEnds, prompts, file);
                                    },
                                    watch)
                              : AtomicWrite::replaceFile(path, imageWith(format, adminMode, prompts), watch);
    } catch (const std::bad_alloc&) {
        // The file being written is dropped as it unwinds: the earlier one stays.
        written.failure = AtomicWrite::Failure{true, tr("Not enough memory to write it.")};
    }
    if (!written.failure) written.keptEveryService = keepsEveryService(format);
    return written;
}

// A save that could not keep every service whole still returns true and sets the path, but the
// list stays modified and saved() is not sent.
bool ListDocument::endSave(const QString& path, const Written& written)
{
    if (written.failure) {
        m_prompts.error(writeFailureText(path, *written.failure));
        return false;
    }
    m_currentPath = path;
    if (written.keptEveryService) {
        setModified(false);
        emit saved(path);
    }
    return true;
}

// A format without keepsWhole counts as keeping everything, and so does an empty list; otherwise
// the first service not kept whole decides.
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

// The question is asked only when there are unsaved changes.
bool ListDocument::mayLoseChanges(const QString& question)
{
    return !m_ListModified || m_prompts.confirm(question);
}

// Undoing back to the clean state thus clears the modified mark, and moving away from it sets it
// again.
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
