/*
 * Keeps recent file paths under one settings key, reading them from the store at each call instead
 * of holding a copy. Without a store, reads give an empty list and writes do nothing.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr char kRecentFiles[] = "RECENT_FILES";

} // namespace

QStringList RecentFiles::existing() const
{
    QSettings* store = m_store ? m_store() : nullptr;
    if (!store) return {};
    const QStringList kept = store->value(QLatin1String(kRecentFiles)).toStringList();
    QStringList found;
    for (const QString& path : kept)
        if (QFileInfo(path).isFile() && found.size() < kMost) found << path;
    // Looking at the list writes only when an entry was dropped.
    if (found != kept) write(found);
    return found;
}

void RecentFiles::remember(const QString& path)
{
    // Made absolute so that one file reached by different relative paths matches its earlier entry
    // and moves to the front.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = existing();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    write(paths.mid(0, kMost));
}

void RecentFiles::write(const QStringList& paths) const
{
    // A list, not joined text: a file name may hold any character but the slash.
    if (QSettings* store = m_store ? m_store() : nullptr) {
        store->setValue(QLatin1String(kRecentFiles), paths);
        store->sync();
    }
}
