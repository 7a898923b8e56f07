#include "AtomicWrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <csignal>

namespace AtomicWrite {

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
        return Failure{false, QStringLiteral("It is not a regular file: only a file is replaced.")};
    return std::nullopt;
}

std::optional<Failure> replaceFile(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, [&bytes](QIODevice& file) { return writeAll(file, bytes); });
}

std::optional<Failure> replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    ignoreFileSizeSignal();
    if (std::optional<Failure> refused = refusal(path)) return refused;
    QSaveFile file(path);
    // Unbuffered, so each short write shows at once: a buffered one would only be flushed
    // inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{false, file.errorString()};
    if (!write(file) || !file.commit()) return Failure{true, file.errorString()};
    return std::nullopt;
}

} // namespace AtomicWrite
