#include "PartedRead.h"

#include "ListFormat.h"
#include "PlaylistExtras.h"
#include "ReadNotes.h"
#include "StreamPartSource.h"

#include <QFileDevice>

namespace {

// The bytes a stream is read ahead by at most to tell whether it is large enough for parts.
constexpr qint64 kMostStreamHead = qint64(64) << 20;

QByteArray markOf(PartSource& source)
{
    QByteArray head(3, '\0');
    QString failure;
    return head.first(std::max<qint64>(0, source.readAt(head.data(), 0, head.size(), failure)));
}

bool isUtf16(QByteArrayView mark)
{
    const TextLines::Encoding marked = TextLines::markedEncoding(mark).first;
    return marked == TextLines::Encoding::Utf16LE || marked == TextLines::Encoding::Utf16BE;
}

// Whether a text with this mark is UTF-8 before it is read.
bool settlesUtf8(QByteArrayView mark, bool unmarkedUtf8)
{
    return TextLines::markedEncoding(mark).first == TextLines::Encoding::Utf8 ||
           (unmarkedUtf8 && !isUtf16(mark));
}

// Whether the stream holds `enough` bytes and is UTF-8 by its mark or, unmarked, by its format;
// what is read to tell is left to be read again.
bool streamSuits(QIODevice& stream, qint64 enough, bool unmarkedUtf8)
{
    QByteArray mark, piece(qsizetype(std::min<qint64>(enough, 1 << 20)), Qt::Uninitialized);
    qint64 got = 0;
    stream.startTransaction();
    // The mark first: a text it leaves undecided is not read ahead (a read may wait for all it asks).
    for (qint64 n;
         got < enough &&
         (n = stream.read(piece.data(), std::min(enough - got, got < 3 ? 3 - got : piece.size()))) > 0;) {
        if (got < 3) mark += QByteArrayView(piece).first(n);
        got += n;
        if (mark.size() == 3 && !settlesUtf8(mark, unmarkedUtf8)) break;
    }
    stream.rollbackTransaction();
    return got >= enough && settlesUtf8(mark, unmarkedUtf8);
}

// The tail of a part is no tail of the text unless no entry follows: PartedRead keeps it.
void addNotes(ReadNotes& to, const ReadNotes& from)
{
    if (!from.playlist.head.isEmpty()) to.playlist.head = from.playlist.head;
    to.passedOver += from.passedOver;
    for (const QString& line : from.firstPassedOver)
        if (to.firstPassedOver.size() < 3) to.firstPassedOver.append(line);
}

// The lines stood before the part's first entry, which the part begins with.
void putBeforeFirstEntry(ParsedPart& part, QByteArrayView lines)
{
    const ServiceRecord first = part.rows.front();
    ServiceTexts texts = ServiceTexts::of(first);
    std::string plain, compact;
    PlaylistExtras::expand(texts.extras, texts.name, plain);
    PlaylistExtras::appendBeforeEntry(lines, plain);
    PlaylistExtras::compact(QByteArrayView(plain.data(), qsizetype(plain.size())), texts.name, compact);
    texts.extras = QByteArrayView(compact.data(), qsizetype(compact.size()));
    part.rows.front() = part.blocks.store(texts);
    part.blocks.release(first);
}

} // namespace

bool PartedRead::suits(QIODevice& device, const ListFormat& format, qint64 partBytes)
{
    if (!format.readParts.read || device.pos() != 0) return false;
    if (device.isSequential()) {
        if (2 * partBytes > kMostStreamHead) return false;
        return streamSuits(device, 2 * partBytes, format.unmarkedUtf8);
    }
    const auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file || file->handle() < 0 || file->size() < 2 * partBytes) return false;
    FilePartSource source(file->handle(), file->size());
    return !isUtf16(markOf(source));
}

PartedRead::PartedRead(QIODevice& device, const ListFormat& format, qint64 partBytes, qint64 lineLimit,
                       std::function<bool(qint64, qint64)> tooMuch, const GroupFilter* groups)
    : m_partBytes(partBytes), m_lineLimit(lineLimit), m_format(format.readParts),
      m_tooMuch(std::move(tooMuch)), m_groups(groups)
{
    if (device.isSequential())
        m_source = std::make_unique<StreamPartSource>(device);
    else
        m_source =
            std::make_unique<FilePartSource>(qobject_cast<QFileDevice*>(&device)->handle(), device.size());
    if (TextLines::markedEncoding(markOf(*m_source)).first == TextLines::Encoding::Utf8) {
        m_start = 3;
        m_mode = PartLines::Mode::Utf8;
        m_encoding = TextLines::Encoding::Utf8;
    } else if (format.unmarkedUtf8) {
        m_mode = PartLines::Mode::Utf8;
        m_encoding = TextLines::Encoding::Utf8NoMark;
    }
}

PartedRead::~PartedRead() = default;

void PartedRead::runFrom(qint64 from, PartLines::Mode mode,
                         const std::function<bool(std::unique_ptr<ParsedPart>&)>& take)
{
    TextParts parts(*m_source, from, m_partBytes, m_lineLimit, m_format, mode, from == m_start, m_groups);
    parts.run([&](std::unique_ptr<ParsedPart>& part) {
        if (!part->readFailure.isEmpty()) {
            m_failure = part->readFailure;
            return false;
        }
        return take(part);
    });
}

bool PartedRead::mayHold(const ParsedPart& part, qint64 extra)
{
    // An empty part lies within one before it, which read further.
    m_readTo = std::max(m_readTo, part.end);
    m_tooLarge = m_tooMuch(m_readTo, extra + part.heldBytes());
    return !m_tooLarge;
}

bool PartedRead::apply(ParsedPart& part, ImportFrame& frame, ReadNotes& notes)
{
    addNotes(notes, part.notes);
    carryLinesOutside(part);
    frame.takePart(part);
    if (part.nulLine > 0) m_nulLine = m_lineBase + part.nulLine;
    m_tooLarge = m_tooLarge || part.endedInLongLine;
    if (part.outcome != ReadOutcome::Completed) {
        m_outcome = part.outcome;
        m_errorLine = m_lineBase + part.errorLine;
        frame.showError(part.error);
        return false;
    }
    m_lineBase += part.lines;
    return !part.endsText;
}

void PartedRead::carryLinesOutside(ParsedPart& part)
{
    if (part.entries > 0) {
        if (!m_linesOutside.isEmpty() && part.firstEntryKept) putBeforeFirstEntry(part, m_linesOutside);
        m_linesOutside.clear();
    }
    m_linesOutside += part.notes.playlist.tail;
}

ReadOutcome PartedRead::read(ImportFrame& frame, ReadNotes& notes)
{
    if (m_format.carriesExtras) frame.carryExtras();
    frame.start();
    std::vector<std::unique_ptr<ParsedPart>> held; // read as UTF-8 before the file has shown it is
    qint64 heldBytes = 0;
    bool entriesEnded = false; // the rest is read only for what it tells of the encoding
    bool multiByte = false;
    bool invalid = false;
    qint64 againFrom = -1; // where the parts read as UTF-8 begin, once the file is not UTF-8
    runFrom(m_start, m_mode, [&](std::unique_ptr<ParsedPart>& part) {
        const bool textEnds = part->endsText;
        if (!entriesEnded && !mayHold(*part, heldBytes)) return false;
        multiByte |= part->multiByte;
        if (part->invalid && !invalid) {
            invalid = true;
            if (!held.empty())
                againFrom = held.front()->begin;
            else if (!entriesEnded)
                againFrom = part->begin;
            return false;
        }
        if (entriesEnded) return !textEnds;
        if (m_mode == PartLines::Mode::Detect && multiByte) {
            heldBytes += part->heldBytes();
            entriesEnded = part->outcome != ReadOutcome::Completed;
            held.push_back(std::move(part));
            return !textEnds;
        }
        entriesEnded = !apply(*part, frame, notes);
        return m_mode == PartLines::Mode::Detect ? !textEnds : !entriesEnded;
    });
    if (m_mode == PartLines::Mode::Detect) {
        m_encoding = multiByte && !invalid ? TextLines::Encoding::Utf8NoMark : TextLines::Encoding::Ansi;
        if (!invalid) {
            for (auto& part : held)
                if (!apply(*part, frame, notes)) break;
        } else if (againFrom >= 0 && m_failure.isEmpty()) {
            held.clear();
            m_tooLarge = false;
            m_readTo = 0;
            runFrom(againFrom, PartLines::Mode::Ansi, [&](std::unique_ptr<ParsedPart>& part) {
                return mayHold(*part, 0) && apply(*part, frame, notes);
            });
        }
    }
    if (m_outcome != ReadOutcome::Abandoned) {
        notes.playlist.tail = m_linesOutside;
        frame.report();
        frame.selectFirst();
    }
    return m_outcome;
}
