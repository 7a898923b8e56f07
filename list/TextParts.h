#pragma once

#include "ParsedPart.h"
#include "PartLines.h"
#include "PartSource.h"

#include <QByteArrayView>
#include <atomic>
#include <functional>
#include <memory>

// How a text format reads in parts: where an entry may begin, and the reader of one part.
struct PartFormat
{
    // The reader over one part; first: the part that starts the text (its header, if any).
    ReadOutcome (*read)(PartLines& lines, ParsedPart& part, bool first) = nullptr;
    // Whether a line that starts with these bytes (at least the tag's length of them, or up
    // to the end of the file) begins an entry; nullptr: every line does.
    bool (*beginsEntry)(QByteArrayView lineStart) = nullptr;
    qsizetype tagLength = 0; // the bytes beginsEntry looks at
    // An update by the merge rule replaces a service's playlist extras with the entry's.
    bool carriesExtras = false;
};

// A text split at entry boundaries and parsed on the cores the process may use, each part
// read from its source (a file, or a stream as it arrives) by the thread that parses it. A
// part ends where a line that begins an entry follows a line feed, so each part reads as it
// would within the whole text; a run of text without such a line stays in one part, read
// through a window (PartLines), and the parts whose nominal place lies within it are empty.
// The parts reach the calling thread in text order, and only a few more than the threads (as
// the source says) are parsed ahead of the one it is given; the parts end with the first that
// reaches the end of the text.
// It earns its threads: `kivora-cli show --count` of the generated 1,000,000-entry playlist
// (189 MiB) on 2 cores took 0.55 of the wall time of the read in one pass (medians of nine
// alternating runs, 2026-12-19; bench/RESULTS.md).
class TextParts
{
public:
    // The source's bytes from `from` on in parts of about partBytes; fromHead: from is where
    // the text starts.
    // Lines longer than lineLimit are passed over. Each part keeps the entries of groups only.
    TextParts(PartSource& source, qint64 from, qint64 partBytes, qint64 lineLimit, PartFormat format,
              PartLines::Mode mode, bool fromHead, const GroupFilter* groups = nullptr);

    // Gives each part in turn to take, which may keep it; false from take reads no further.
    void run(const std::function<bool(std::unique_ptr<ParsedPart>& part)>& take);

    // A part read on to `to` without reaching a line that begins the next: the parts whose
    // nominal places end there are empty, and are not read.
    void passedOver(qint64 to) const;

    // Parts this large share the work out evenly and cost little to hold ahead.
    static constexpr qint64 DefaultPartBytes = qint64(4) << 20;

private:
    // By reader `reader` of the source.
    std::unique_ptr<ParsedPart> parse(qint64 index, size_t reader, QByteArray& buffer) const;
    // Where part index's bytes begin: the byte before its nominal start, which tells whether
    // a line begins there.
    qint64 firstByte(qint64 index) const { return index == 0 ? m_from : m_from + index * m_partBytes - 1; }
    qint64 nominalEnd(qint64 index) const
    {
        return index + 1 == m_parts ? m_size : m_from + (index + 1) * m_partBytes;
    }
    // An empty part within the run of one before it that was read on past it.
    std::unique_ptr<ParsedPart> passedPart(qint64 index) const;
    // The first entry boundary (a line within the bound) in [nominal, nominalEnd) of bytes (the file from
    // bytesStart on, reaching past nominalEnd as far as the file does or a tag needs); -1 without one.
    qint64 boundaryIn(QByteArrayView bytes, qint64 bytesStart, qint64 nominal, qint64 nominalEnd,
                      size_t reader) const;

    PartSource& m_source;
    qint64 m_from;
    qint64 m_size;
    qint64 m_partBytes;
    qint64 m_lineLimit;
    PartFormat m_format;
    PartLines::Mode m_mode;
    bool m_fromHead;
    const GroupFilter* m_groups;
    qint64 m_parts;
    mutable std::atomic<qint64> m_passedTo{0}; // no part begins before it, past the parts begun
};
