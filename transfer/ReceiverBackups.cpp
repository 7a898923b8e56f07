/*
 * Builds timestamped backup names and prunes a folder by those names alone, so file modification
 * times play no part.
 */
#include "ReceiverBackups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString kPrefix = QStringLiteral("QB-");
const QString kSuffix = QStringLiteral(".uiptv");

} // namespace

QString ReceiverBackups::pathFor(const QString& folder, const QDateTime& when)
{
    // Milliseconds: two sends within a second keep two backups.
    return QDir(folder).filePath(kPrefix + when.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + kSuffix);
}

void ReceiverBackups::keepNewest(const QString& folder)
{
    // The glob below would also accept a name such as QB-old.uiptv; this pattern keeps such files
    // from being counted or deleted.
    static const QRegularExpression dated(QStringLiteral("^QB-\\d{8}-\\d{9}\\.uiptv$"));
    const QDir dir(folder);
    const QStringList backups =
        dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed)
            .filter(dated);
    // With seven backups, indexes 5 and 6, the two oldest, are removed.
    for (qsizetype i = Kept; i < backups.size(); ++i)
        QFile::remove(dir.filePath(backups[i]));
}
