#include "AtomicWrite.h"

#include <QSaveFile>
#include <csignal>

namespace AtomicWrite {

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

std::optional<Failure> replaceFile(const QString& path, const QByteArray& bytes)
{
#ifdef SIGXFSZ
    // Past the file-size limit the system kills the writer unless this signal is ignored;
    // ignored, the write fails with EFBIG and is reported like a full disk.
    static const bool sigxfszIgnored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    Q_UNUSED(sigxfszIgnored);
#endif
    QSaveFile file(path);
    // Unbuffered, so each short write shows at once: a buffered one would only be flushed
    // inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{false, file.errorString()};
    if (!writeAll(file, bytes) || !file.commit()) return Failure{true, file.errorString()};
    return std::nullopt;
}

} // namespace AtomicWrite
