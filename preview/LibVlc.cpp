/*
 * Finds the libvlc library, loads it and fills a table of its entry points, which is then kept for
 * later calls. load() runs tryLoad(), which picks the file, loads it, reads the version and only
 * then resolves the other entries. An attempt that fails after loading unloads the library and
 * hands out no table, so a caller gets a complete one or null.
 */
#include "LibVlc.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace {

// The library file to load, or an empty name when there is none to try.
QString libraryFile()
{
    const QString chosen = qEnvironmentVariable("KIVORA_LIBVLC");
    if (!chosen.isEmpty()) return chosen;
#ifdef Q_OS_WIN
    const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\VideoLAN\\VLC"),
                        QSettings::NativeFormat);
    QString folder = key.value(QStringLiteral("InstallDir")).toString();
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    const QString file = folder + QStringLiteral("\\libvlc.dll");
    // An empty folder would turn the path into "\libvlc.dll", the root of the current drive, so it
    // is refused here.
    if (folder.isEmpty() || !QDir(folder).exists() || !QFileInfo::exists(file)) return {};
    return file;
#else
    return QStringLiteral("libvlc.so.5"); // found through the system's library path
#endif
}

bool loadLibrary(QLibrary& library)
{
#ifdef Q_OS_WIN
    // libvlc.dll finds libvlccore.dll and its plugins beside itself only from its own folder.
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back whether or not the
    // load worked.
    QDir::setCurrent(QFileInfo(library.fileName()).absolutePath());
    const bool loaded = library.load();
    QDir::setCurrent(previous);
    return loaded;
#else
    return library.load();
#endif
}

template <typename F> bool resolve(QLibrary& library, F& entry, const char* name)
{
    entry = reinterpret_cast<F>(library.resolve(name));
    return entry != nullptr;
}

std::unique_ptr<LibVlc> tryLoad()
{
    const QString file = libraryFile();
    if (file.isEmpty()) return nullptr;
    // Left loaded once it serves (QLibrary's destructor does not unload): libvlc's threads
    // and plugins outlive any one player.
    QLibrary library(file);
    if (!loadLibrary(library)) return nullptr;
    auto api = std::make_unique<LibVlc>();
    bool complete = resolve(library, api->libvlc_get_version, "libvlc_get_version");
    if (complete) api->version = LibVlc::parseVersion(api->libvlc_get_version());
    // When libvlc_get_version was not found, the version is still 0 and must not be read as a real
    // one.
    if (!complete || api->version < LibVlc::versionOf(1, 0, 0)) {
        library.unload();
        return nullptr;
    }
// The lookup stands before "&& complete", so one missing entry does not stop the rest from being
// looked up.
#define KIVORA_LIBVLC_RESOLVE(name) complete = resolve(library, api->name, #name) && complete;
    KIVORA_LIBVLC_ENTRIES(KIVORA_LIBVLC_RESOLVE)
    KIVORA_LIBVLC_WINDOW_ENTRY(KIVORA_LIBVLC_RESOLVE)
#undef KIVORA_LIBVLC_RESOLVE
    if (api->version >= LibVlc::versionOf(2, 1, 0))
        complete = resolve(library, api->libvlc_media_player_set_video_title_display,
                           "libvlc_media_player_set_video_title_display") &&
                   complete;
    if (!complete) {
        library.unload();
        return nullptr;
    }
    return api;
}

} // namespace

const LibVlc* LibVlc::load()
{
    static std::unique_ptr<LibVlc> loaded;
    if (!loaded) loaded = tryLoad();
    return loaded.get();
}

int LibVlc::parseVersion(const char* text)
{
    if (!text) return 0;
    int parts[3] = {0, 0, 0};
    int part = 0;
    bool anyDigit = false;
    for (const char* p = text; *p && part < 3; ++p) {
        if (*p >= '0' && *p <= '9') {
            // The cap keeps a long part from spilling into the next one: "3.0.123" gives 30099,
            // not 30123.
            parts[part] = std::min(parts[part] * 10 + (*p - '0'), 99);
            anyDigit = true;
        } else if (*p == '.' && anyDigit) {
            // A dot counts only after a digit: "2.1" gives 20100, while ".5" stops at once and
            // gives 0.
            ++part;
        } else {
            break;
        }
    }
    return anyDigit ? versionOf(parts[0], parts[1], parts[2]) : 0;
}
