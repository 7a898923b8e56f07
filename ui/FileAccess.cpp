/*
 * Reads and writes whole files, reporting failures through the prompts and returning an empty
 * optional or false, so a caller has only to stop.
 */
#include "FileAccess.h"

#include "Prompts.h"

#include <QFile>
#include <QSaveFile>

namespace FileAccess {

std::optional<QByteArray> readAll(const QString& path, Prompts& prompts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts.error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // The limit is 1 << 30 bytes; shifted right by 20 it reads 1024 MiB in the message.
    if (file.size() > MaxReadSize) {
        prompts.error(QStringLiteral("Cannot open file \"%1\". The file is larger than %2 MiB.")
                          .arg(path)
                          .arg(MaxReadSize >> 20));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even when it fails part-way, so error() is what tells a
    // partial read from a full one.
    if (file.error() != QFileDevice::NoError) {
        prompts.error(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

bool writeAll(const QString& path, const QByteArray& bytes, Prompts& prompts)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows in write()'s count: a buffered one is flushed at
    // commit, which then reports success over a short file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        prompts.error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
        return false;
    }
    // A short write skips commit(), and the QSaveFile then discards what was written when it is
    // destroyed.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        prompts.error(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace FileAccess
