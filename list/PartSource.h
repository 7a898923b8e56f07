#pragma once

#include <QString>
#include <QtGlobal>
#include <limits>

// Where a parted read takes the bytes of its parts: any range of the text, asked for by the
// threads that parse them. A file is read where asked; a stream (StreamPartSource) as it
// arrives, keeping only the bytes a reader may still ask for.
class PartSource
{
public:
    // The size of a text whose end has not come yet, and the place of a reader that reads no more.
    static constexpr qint64 Unknown = std::numeric_limits<qint64>::max() / 4;

    virtual ~PartSource() = default;
    // Up to count bytes at `at` into to: all of them unless the text ends first, or -1 with
    // failure set when it cannot be read.
    virtual qint64 readAt(char* to, qint64 at, qint64 count, QString& failure) = 0;
    // The text's size; Unknown while a stream has not ended.
    virtual qint64 size() const = 0;
    // Reader `reader` (0: the parts not begun yet, then one a thread) asks for nothing before
    // `from` from now on (Unknown: for nothing at all).
    virtual void keepFrom(size_t /*reader*/, qint64 /*from*/) {}
    // How many parts may wait parsed, or be parsed, ahead of the one the read takes.
    virtual qint64 partsAhead(qint64 threads) const { return 2 * threads + 2; }
    // The read takes no more parts: what a reader waits for need not come.
    virtual void stop() {}
};

// The bytes of an open file, read where asked.
class FilePartSource : public PartSource
{
public:
    FilePartSource(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    qint64 readAt(char* to, qint64 at, qint64 count, QString& failure) override;
    qint64 size() const override { return m_size; }

private:
    int m_fd;
    qint64 m_size;
};
