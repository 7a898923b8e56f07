/*
 * Loads the whole file into memory before parsing, so a failed read leaves ctx untouched.
 */
#include "RetrievedList.h"

#include "ListIO.h"

#include <QFile>

bool openRetrievedList(const QString& path, ListContext& ctx)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so a partial read shows only here.
    if (file.error() != QFileDevice::NoError) return false;
    readList(ListFormat::Uiptv, bytes, ctx);
    return true;
}
