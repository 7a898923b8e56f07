#pragma once

#include <QStringList>
#include <functional>

class QSettings;

// The last ten list files opened or synced, newest first, kept in the settings store. A file
// that is gone since is dropped when the list is next looked at.
class RecentFiles
{
public:
    static constexpr int kMost = 10;
    using Store = std::function<QSettings*()>; // null while no store is open

    explicit RecentFiles(Store store) : m_store(std::move(store)) {}

    QStringList existing() const;
    void remember(const QString& path);

private:
    void write(const QStringList& paths) const;

    Store m_store;
};
