#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// The one way a file is written: whole or not at all. The bytes go to a temporary file
// beside the target, which replaces the target only once every byte is written and synced;
// a full disk, a file-size limit, a failing device or a read-only folder leave the earlier
// file as it was.
namespace AtomicWrite {

struct Failure
{
    bool created; // false: the file could not even be started
    QString reason;
};

// Every byte to the device, each write checked; false at the first that falls short.
bool writeAll(QIODevice& device, QByteArrayView bytes);

// Why the file at path may not be replaced, or nothing. Only a regular file or a new path
// is replaced: a device, FIFO, socket or folder is refused and left as it is (renaming over
// /dev/null would replace the system's device).
std::optional<Failure> refusal(const QString& path);

// Asked with the bytes written so far before each piece is written; false stops the write,
// which then fails and leaves the earlier file.
using Watch = std::function<bool(qint64 written)>;

// Replaces the file at path with bytes; nothing on success, else why it failed.
std::optional<Failure> replaceFile(const QString& path, const QByteArray& bytes, const Watch& watch = {});
// The same with the bytes write gives the file as it makes them, so a large file is never
// held whole; write returns false when a write to the file failed.
std::optional<Failure> replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                                   const Watch& watch = {});

// Past the file-size limit the system kills the writer unless SIGXFSZ is ignored; ignored,
// the write fails with EFBIG and is reported like a full disk. Every writer of the process
// calls this before it writes.
void ignoreFileSizeSignal();

} // namespace AtomicWrite
