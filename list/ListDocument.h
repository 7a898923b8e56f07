#pragma once

#include "AtomicWrite.h"
#include "GroupFilter.h"
#include "ImportFrame.h"
#include "ListRead.h"
#include "ReadNotes.h"
#include "SaveLosses.h"
#include "ServiceList.h"
#include "TextLines.h"
#include "TextParts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ChangeHistory;
class Prompts;
class QIODevice;
struct ListFormat;

// The open list and everything that belongs to it: the services, the buffers the readers
// and writers work in, the merge and modified flags, and the file it came from. Every file
// that reaches the list and every file written from it goes through here; the window and
// kivora-cli only decide which file and format. The modified flag is the document's alone:
// a save clears it, and otherwise it follows the clean state of the history that records the
// list's changes. The readers' and writers' boxes go through the prompts it is given.
class ListDocument : public QObject
{
    Q_OBJECT
public:
    explicit ListDocument(Prompts& prompts, QObject* parent = nullptr);

    ServiceList& services() { return m_services; }
    const ServiceList& services() const { return m_services; }
    Prompts& prompts() { return m_prompts; }

    bool ListModified() const { return m_ListModified; }
    // From now on the list is modified unless the history stands at its clean state.
    void follow(ChangeHistory& history);
    bool MergeMode() const { return m_MergeMode; }
    // Set by Open (false) and Sync (true) before anything else, and kept for the next read.
    void setMergeMode(bool merge) { m_MergeMode = merge; }
    // The image of the last .uiptv file read or built.
    const QByteArray& RawBuffer() const { return m_RawBuffer; }
    // The last text file's encoding, and the lines of the last .cfg file built.
    TextLines& LineList() { return m_LineList; }
    // The file last read or saved; empty before the first.
    const QString& currentPath() const { return m_currentPath; }

    // Reads the file in the format, replacing the list or merging into it as MergeMode says.
    // A file that cannot be opened or read, or that is larger than any list of its format,
    // is told in an error box that names it, and the list stays as it was unless the reader
    // had started.
    ReadResult readFile(const QString& path, const ListFormat& format);
    // The same from any source (a URL), in its format where it chooses one once open.
    ReadResult readSource(ReadSource source, const ListFormat& format);
    // The same from an open device, without boxes of its own: Failed, with failure() saying
    // why, when the device fails or goes on past the format's largest file.
    ReadResult readFrom(QIODevice& device, const ListFormat& format, const QString& name);
    // A read of the source to run on another thread, as readFile (failureBoxes) or readFrom
    // reads: the list stays as it is until take() is given the read once it has run. Nothing
    // may change the list meanwhile. A read that was stopped is dropped, never taken.
    std::unique_ptr<ListRead> readApart(ReadSource source, const ListFormat& format, bool failureBoxes);
    // Takes a read that has run: its services, then its boxes in their order, as if it had
    // run here.
    ReadResult take(ListRead& read);
    // A reader of the caller's, run as readFrom runs a format's: through an import frame the
    // document makes, replacing the list or merging into it as MergeMode says; its errors are
    // read errors of the file called name.
    using Reader = std::function<ReadOutcome(ImportFrame&)>;
    ReadOutcome readWith(const QString& name, const Reader& reader);
    const QString& failure() const { return m_failure; }
    // After a read that reported: the text that tells which lines of the file belonged to
    // no service and were passed over; empty otherwise. The caller tells the user.
    const QString& passedOverText() const { return m_passedOverText; }
    // After a read that reported: the text that tells at which line a NUL ended the text
    // early; empty otherwise. The caller tells the user.
    const QString& nulText() const { return m_nulText; }
    // The header's attributes and the lines outside entries of the playlist last opened;
    // empty when the list was opened from another format. A Sync keeps them.
    const PlaylistEnds& playlistEnds() const { return m_playlistEnds; }

    // A text read that would make the services take more memory than this ends with a
    // failure, keeping what it read. An eighth of the physical memory, at least 1 GiB.
    qint64 holdLimit() const { return m_holdLimit; }
    void setHoldLimit(qint64 bytes) { m_holdLimit = bytes; }
    static qint64 defaultHoldLimit();
    // Past this many bytes of services a text read adds (rows and blocks), the read also ends
    // once they take more than 7/4 of the text read (a lone "#", "u#ABCDE" per line).
    void setCostFloor(qint64 bytes) { m_costFloor = bytes; }
    // A text file of two parts or more of this size is read in parts, on every core.
    void setPartBytes(qint64 bytes) { m_partBytes = bytes; }
    // Every later read keeps only the entries of these groups, dropping the others as it reads
    // them: a list trimmed so costs the memory of what it keeps.
    void setGroupFilter(GroupFilter groups) { m_groups = std::move(groups); }

    // Runs the writer of a receiver's list, which builds the whole file, and returns its
    // bytes without writing them anywhere; lossText() and losses() then tell what it could
    // not hold. The exports have no image: they write to the file as they go.
    QByteArray image(const ListFormat& format, bool adminMode);
    // After an image or a save: what the receiver's file could not hold of the services, for
    // the caller to tell (SaveLossesText); empty after an export.
    const SaveLosses& losses() const { return m_losses; }
    // Runs the writer and replaces the file with its bytes in one atomic write. False, after
    // an error box naming the file, when it could not be written: the earlier file stays and
    // the list stays modified. An export that left out a service or a field (an adult flag,
    // a picon) keeps the list modified too: that data is in no file yet.
    bool save(const QString& path, const ListFormat& format, bool adminMode);
    // The two halves of a save, so the writing runs on another thread: write with the
    // caller's prompts (which the writer's boxes go to) while nothing changes the list, then
    // endSave on the document's thread, which tells the failure or takes the save.
    struct Written
    {
        std::optional<AtomicWrite::Failure> failure;
        bool keptEveryService = false;
    };
    Written write(const QString& path, const ListFormat& format, bool adminMode, Prompts& prompts,
                  const AtomicWrite::Watch& watch = {});
    bool endSave(const QString& path, const Written& written);
    // False, after the same error box, when path is no file a save may replace (a device,
    // a FIFO, a folder): a caller with long work before its save asks first.
    bool mayWrite(const QString& path);
    // After a save or an image whose encoding could not hold some characters (written as
    // "?"): the text that names the services; empty otherwise. The caller tells the user.
    const QString& lossText() const { return m_lossText; }

    // True when nothing unsaved would be lost, or the user answers Yes to the question.
    bool mayLoseChanges(const QString& question);
    static QString proceedQuestion()
    {
        return QStringLiteral("Current services will be loose, proceed anyway ? ");
    }
    static QString exitQuestion() { return QStringLiteral("Current services will be loose, exit anyway ?"); }

signals:
    // A reader is about to run over a file: the list is about to be replaced or merged into.
    void aboutToRead();
    // A reader ran over the file named (the list was replaced or merged into).
    void read(const QString& path);
    void saved(const QString& path);
    void modifiedChanged(bool modified);

private:
    ReadBounds bounds() const;
    // A read in place, into the list, with the boxes as they come.
    ReadResult readInPlace(ListRead& read, QIODevice* device);
    QByteArray imageWith(const ListFormat& format, bool adminMode, Prompts& prompts);
    void setModified(bool modified);
    const GroupFilter* groupFilter() const { return m_groups.isEmpty() ? nullptr : &m_groups; }
    bool keepsEveryService(const ListFormat& format) const;

    Prompts& m_prompts;
    ServiceList m_services;
    QByteArray m_RawBuffer;
    TextLines m_LineList;
    bool m_MergeMode = false;
    bool m_ListModified = false;
    QString m_currentPath;
    QString m_failure;
    QString m_passedOverText;
    QString m_nulText;
    PlaylistEnds m_playlistEnds;
    QString m_lossText;
    SaveLosses m_losses;
    qint64 m_holdLimit = defaultHoldLimit();
    qint64 m_costFloor = qint64(64) << 20;
    qint64 m_partBytes = TextParts::DefaultPartBytes;
    GroupFilter m_groups;
};
