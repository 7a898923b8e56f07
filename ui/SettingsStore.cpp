/*
 * Opens the per-user settings store and reads or changes values in it. The caller owns what open
 * returns and passes it to the other functions, which keep no state between calls.
 */
#include "SettingsStore.h"

#include "Global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace SettingsStore {

std::unique_ptr<QSettings> open()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Kivora"),
                                       QSettings::NativeFormat);
#else
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Kivora"), QStringLiteral("Kivora"));
    // The store exists from the first start on, even before anything is saved in it.
    const QString path = store->fileName();
    // QSettings makes no file until it has something to write. The folder comes first because
    // QFile does not create it, and the check keeps WriteOnly from emptying a file that already
    // holds settings.
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.close();
    }
    return store;
#endif
}

void readFtpSettings(QSettings& store, Global& global)
{
    global.FtpHost = store.value(QLatin1String(kFtpHost)).toString();
    global.FtpPort = store.value(QLatin1String(kFtpPort)).toString();
    global.FtpUser = store.value(QLatin1String(kFtpUser)).toString();
    global.FtpPassword = store.value(QLatin1String(kFtpPwd)).toString();
    global.FtpPassive = store.value(QLatin1String(kFtpPassive)).toString();
}

bool writeValue(QSettings& store, const char* name, const QString& value)
{
    store.setValue(QLatin1String(name), value);
    // setValue alone may leave the change in memory; sync writes it out, so the status is read
    // only afterwards.
    store.sync();
    return store.status() == QSettings::NoError;
}

bool removeValue(QSettings& store, const char* name)
{
    // Removing a key that is not there is no error.
    store.remove(QLatin1String(name));
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace SettingsStore
