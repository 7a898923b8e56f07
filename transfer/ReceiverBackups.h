#pragma once

#include <QDateTime>
#include <QString>

// The copies of the receiver's list that a send keeps before it replaces it: dated files in
// one folder, so that their names sort as their dates do.
namespace ReceiverBackups {

inline constexpr int Kept = 5;

// Where a backup taken at when goes in folder.
QString pathFor(const QString& folder, const QDateTime& when);
// Deletes the backups in folder beyond the newest Kept.
void keepNewest(const QString& folder);

} // namespace ReceiverBackups
