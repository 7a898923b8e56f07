#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class Prompts;

// Whole-file reads and writes for the commands; a failure is told in an error box that
// names the file and the system's reason.
namespace FileAccess {

// Larger files are refused before anything is read: no list is anywhere near this size.
constexpr qint64 MaxReadSize = qint64(1) << 30;

std::optional<QByteArray> readAll(const QString& path, Prompts& prompts);

// Replaces the file with bytes atomically: after a failure the earlier file is as it was.
bool writeAll(const QString& path, const QByteArray& bytes, Prompts& prompts);

} // namespace FileAccess
