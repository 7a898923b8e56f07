#pragma once

#include "LibVlcEntries.h"

#include <vlc/vlc.h>

#include <QString>

// libvlc, loaded at run time: the program builds and runs on a machine without it, and only
// the preview says it is missing. The headers give the types; nothing is linked.
struct LibVlc
{
    // One pointer per entry point the player calls, typed from the headers.
#define KIVORA_LIBVLC_ENTRY(name) decltype(&::name) name = nullptr;
    KIVORA_LIBVLC_ENTRY(libvlc_get_version)
    KIVORA_LIBVLC_ENTRIES(KIVORA_LIBVLC_ENTRY)
    KIVORA_LIBVLC_WINDOW_ENTRY(KIVORA_LIBVLC_ENTRY)
    // Present from 2.1.0 on, and only called there.
    KIVORA_LIBVLC_ENTRY(libvlc_media_player_set_video_title_display)
#undef KIVORA_LIBVLC_ENTRY

    // major * 10000 + minor * 100 + revision, from libvlc_get_version.
    int version = 0;

    // The library, loaded at the first call of the process; after a failure the next call
    // tries again. Null when libvlc is missing, cannot be loaded, is older than 1.0.0 or
    // lacks an entry point. The environment variable KIVORA_LIBVLC, naming a library file,
    // takes precedence over the system's copy.
    static const LibVlc* load();

    // "3.0.24 Vetinari" gives 30024; text without a leading version gives 0.
    static int parseVersion(const char* text);
    static constexpr int versionOf(int major, int minor, int revision)
    {
        return major * 10000 + minor * 100 + revision;
    }
};
