#include "AtomicWrite.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QSaveFile>
#include <csignal>

namespace AtomicWrite {

namespace {

// The file as its writer sees it when the write is watched: every piece is let through only
// while the watch agrees.
class WatchedFile : public QIODevice
{
public:
    WatchedFile(QIODevice& file, const Watch& watch) : m_file(file), m_watch(watch)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        constexpr qint64 piece = qint64(1) << 20;
        qint64 done = 0;
        while (done < size) {
            if (!m_watch(m_written)) break;
            const qint64 n = m_file.write(data + done, std::min(size - done, piece));
            if (n <= 0) break;
            done += n;
            m_written += n;
        }
        return done > 0 ? done : -1;
    }

private:
    QIODevice& m_file;
    const Watch& m_watch;
    qint64 m_written = 0;
};

} // namespace

bool writeAll(QIODevice& device, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    static const bool sigxfszIgnored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    Q_UNUSED(sigxfszIgnored);
#endif
}

std::optional<Failure> refusal(const QString& path)
{
    // Follows a symbolic link, as the save does: a link to a regular file is written through.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return Failure{false, QCoreApplication::translate(
                                  "AtomicWrite", "It is not a regular file: only a file is replaced.")};
    return std::nullopt;
}

std::optional<Failure> replaceFile(const QString& path, const QByteArray& bytes, const Watch& watch)
{
    return replaceFile(
        path, [&bytes](QIODevice& file) { return writeAll(file, bytes); }, watch);
}

std::optional<Failure> replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                                   const Watch& watch)
{
    ignoreFileSizeSignal();
    if (std::optional<Failure> refused = refusal(path)) return refused;
    QSaveFile file(path);
    // Unbuffered, so each short write shows at once: a buffered one would only be flushed
    // inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{false, file.errorString()};
    bool written;
    if (watch) {
        WatchedFile watched(file, watch);
        written = write(watched);
    } else {
        written = write(file);
    }
    if (!written || !file.commit()) return Failure{true, file.errorString()};
    return std::nullopt;
}

} // namespace AtomicWrite
