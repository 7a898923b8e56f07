#pragma once

#include "ImportFrame.h"
#include "LineStream.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ReadNotes.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>
#include <cctype>
#include <gtest/gtest.h>
#include <vector>

// A UTF-8 text file with its mark, one element per line, LF after each.
inline QByteArray utf8File(const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// The non-blank lines of such a file, as the text readers receive them.
inline LineStream linesOf(const QStringList& lines)
{
    return LineStream(utf8File(lines), LineStream::Blank::Skip);
}

// A device that hands out its bytes a few at a time, so every line break, mark and UTF-16
// unit meets a read boundary somewhere.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice(QByteArray bytes, qint64 step) : m_bytes(std::move(bytes)), m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_pos});
        std::copy_n(m_bytes.constData() + m_pos, n, data);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_pos = 0;
};

struct Box
{
    const char* kind;
    QString text;
};

inline QList<RecordingPrompts::Box> boxes(std::initializer_list<Box> list)
{
    QList<RecordingPrompts::Box> out;
    for (const Box& b : list)
        out.append({QString::fromLatin1(b.kind), b.text});
    return out;
}

inline QString report(int added, int updated)
{
    return QStringLiteral("Service added   : %1\r\nService updated : %2").arg(added).arg(updated);
}

// One run of a text reader: the file's lines, the list before and after, the boxes shown.
struct ReaderCase
{
    const char* label;
    QStringList file;
    bool merge;
    std::vector<Service> before;
    std::vector<Service> after;
    QList<RecordingPrompts::Box> boxes;
    ReadOutcome outcome;
    int selected; // the selected row afterwards; the last row of the list is selected before
};

using TextReader = ReadOutcome (*)(LineStream&, ImportFrame&, ReadNotes&);

// Runs the reader over the lines into the document's list, as a read of a file does.
inline ReadOutcome readLines(ListDocument& document, TextReader read, LineStream& lines, ReadNotes& notes)
{
    return document.readWith("list", [&](ImportFrame& frame) { return read(lines, frame, notes); });
}

// Returns what the reader noted besides the services.
inline ReadNotes checkReader(TextReader read, const ReaderCase& c)
{
    RecordingPrompts prompts;
    ListDocument document(prompts);
    ServiceList& list = document.services();
    for (const Service& s : c.before)
        fillList(list, {s});
    list.setSelectedRow(int(c.before.size()) - 1);
    document.setMergeMode(c.merge);
    LineStream lines = linesOf(c.file);
    ReadNotes notes;
    EXPECT_EQ(readLines(document, read, lines, notes), c.outcome);
    EXPECT_EQ(list.services(), c.after);
    EXPECT_EQ(prompts.boxes, c.boxes);
    EXPECT_EQ(list.SelectedRow(), c.selected);
    return notes;
}

// The test name of a case: its label with every other character as "_".
inline std::string caseName(const ::testing::TestParamInfo<ReaderCase>& info)
{
    std::string name;
    for (const char* p = info.param.label; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// A service as a .cfg or .txt file leaves it, and the one merged into in the Sync cases.
const Service kOld{"Old", "http://old", "http://old.png", true};
