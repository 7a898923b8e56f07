#pragma once

#include "DeferredPrompts.h"
#include "ReadNotes.h"
#include "ServiceList.h"
#include "TextLines.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class GroupFilter;
class QIODevice;
struct ListFormat;

// How a read ended: the reader reached its report, stopped at a format error (and still
// reported), gave up before its report, or the file could not be read at all.
enum class ReadResult { Completed, FormatError, Abandoned, Failed };

// Where a read's bytes come from: a file, or a URL (UrlRead). It is opened by the thread that
// reads.
struct ReadSource
{
    QString name; // the boxes, the document and the status strip name it so
    // The source open for reading; nullptr, with the reason in failure, when it cannot be opened.
    std::function<std::unique_ptr<QIODevice>(QString& failure)> open;
    // The boxes of a source that cannot be opened or read: QT_TRANSLATE_NOOP("ListRead", ...)
    // texts with the name as %1 and the reason as %2.
    const char* openFailure = QT_TRANSLATE_NOOP("ListRead", "Cannot open file \"%1\". %2");
    const char* readFailure = QT_TRANSLATE_NOOP("ListRead", "Cannot read file \"%1\". %2");
    // Where the format shows only once the source is open (a URL without an extension): the
    // format from the open device, or nullptr with the reason in failure. Unset: the read's own.
    std::function<const ListFormat*(QIODevice& device, QString& failure)> chooseFormat;
    // Why the open device ended before the text did, where the device cannot tell the reader so
    // (a transfer cut off); empty when it did not. Asked once the reader has ended.
    std::function<QString(QIODevice& device)> endedEarly;
    // Ends a wait on the open source at once (Cancel), from any thread.
    std::function<void()> interrupt;

    static ReadSource file(const QString& path);
};

// What the document tells a read: how it treats the list, and what bounds it.
struct ReadBounds
{
    bool merge = false;
    qint64 holdLimit = 0;
    qint64 costFloor = 0;
    qint64 partBytes = 0;
    // The groups a read keeps (the document's, which stays as it is while a read runs); null: all.
    const GroupFilter* groups = nullptr;
};

// One read of a source into a list, made by the list document. Run in place, it reads into
// the document's list and its boxes show as they come. Run apart (on another thread), it
// reads into a list of its own, a merge into a copy of the document's, and keeps its boxes:
// the document's list stays as it was until the document takes the read, and for good when
// the read was stopped.
class ListRead
{
public:
    // The bytes read so far and those of the whole source (-1: not known); false stops the
    // read where it is, to be dropped.
    using Watch = std::function<bool(qint64 done, qint64 total)>;

    // In place. failureBoxes: a source that cannot be opened or read is told in an error box.
    ListRead(ServiceList& into, Prompts& prompts, const ListFormat& format, ReadSource source,
             ReadBounds bounds, bool failureBoxes);
    // Apart: reads into a list of its own, a merge into a copy of from; from must not change
    // until the read has ended.
    ListRead(const ServiceList& from, const ListFormat& format, ReadSource source, ReadBounds bounds,
             bool failureBoxes);
    ~ListRead();
    ListRead(const ListRead&) = delete;
    ListRead& operator=(const ListRead&) = delete;

    void setWatch(Watch watch) { m_watch = std::move(watch); }
    // Told on the reading thread once the reader is about to change the list.
    void whenStarting(std::function<void()> starting) { m_starting = std::move(starting); }

    // Opens the source and reads it.
    void run();
    // Reads an open device, without boxes of its own for its failures.
    void run(QIODevice& device);
    // From any thread, with a stop: a source waiting for bytes stops waiting.
    void interrupt();

    bool isApart() const { return m_own != nullptr; }
    bool stopped() const { return m_stopped; }
    ReadResult result() const { return m_result; }
    const QString& name() const { return m_source.name; }
    // The source's choice, once open, where it makes one.
    const ListFormat& format() const { return *m_format; }
    const ReadBounds& bounds() const { return m_bounds; }
    // The reader ran: the list was cleared or merged into. ended: it ran to its end, with
    // nothing thrown.
    bool started() const { return m_started; }
    bool ended() const { return m_ended; }
    ServiceList& list() { return *m_into; }
    DeferredPrompts& keptBoxes() { return m_kept; }
    // Apart: the list read takes the place of list's services.
    void moveInto(ServiceList& list);
    const QString& failure() const { return m_failure; }
    // The error box a failure of the source gives, to show once the read is taken; empty without.
    const QString& failureBox() const { return m_failureBox; }
    const QString& passedOverText() const { return m_passedOverText; }
    const QString& nulText() const { return m_nulText; }
    const PlaylistEnds& playlistEnds() const { return m_playlistEnds; }
    // A text read's encoding, once its reader has run.
    const std::optional<TextLines::Encoding>& encoding() const { return m_encoding; }
    // The bytes a .uiptv read went through.
    QByteArray& rawBuffer() { return m_rawBuffer; }

    // sentence: a QT_TRANSLATE_NOOP("ListRead", ...) text with the file as %1 and the reason as %2.
    static QString failureText(const char* sentence, const QString& name, const QString& reason);

private:
    ReadResult readDevice(QIODevice& device);
    ReadResult readBytes(QIODevice& device);
    ReadResult readText(QIODevice& device);
    void start();
    // Whether the watch lets the read go on; remembers a stop.
    bool goesOn(qint64 done);
    void copyFrom(const ServiceList& from);

    std::unique_ptr<ServiceList> m_own;
    ServiceList* m_into;
    const ServiceList* m_copyOf = nullptr;
    DeferredPrompts m_kept;
    Prompts& m_prompts;
    const ListFormat* m_format;
    ReadSource m_source;
    ReadBounds m_bounds;
    bool m_failureBoxes;
    Watch m_watch;
    std::function<void()> m_starting;
    qint64 m_total = -1;

    ReadResult m_result = ReadResult::Failed;
    bool m_started = false;
    bool m_ended = false;
    bool m_stopped = false;
    QString m_failure;
    QString m_failureBox;
    QString m_passedOverText;
    QString m_nulText;
    PlaylistEnds m_playlistEnds;
    std::optional<TextLines::Encoding> m_encoding;
    QByteArray m_rawBuffer;
};
