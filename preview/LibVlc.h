#pragma once

#include <vlc/vlc.h>

#include <QString>

// libvlc, loaded at run time: the program builds and runs on a machine without it, and only
// the preview says it is missing. The headers give the types; nothing is linked.
struct LibVlc
{
    // One pointer per entry point the player calls, typed from the headers.
#define KIVORA_LIBVLC_ENTRY(name) decltype(&::name) name = nullptr;
#define KIVORA_LIBVLC_ENTRIES(X)                                                                                 \
    X(libvlc_get_version)                                                                                        \
    X(libvlc_new)                                                                                                \
    X(libvlc_release)                                                                                            \
    X(libvlc_free)                                                                                               \
    X(libvlc_event_attach)                                                                                       \
    X(libvlc_event_detach)                                                                                       \
    X(libvlc_media_new_path)                                                                                     \
    X(libvlc_media_new_location)                                                                                 \
    X(libvlc_media_add_option)                                                                                   \
    X(libvlc_media_release)                                                                                      \
    X(libvlc_media_get_mrl)                                                                                      \
    X(libvlc_media_subitems)                                                                                     \
    X(libvlc_media_list_lock)                                                                                    \
    X(libvlc_media_list_unlock)                                                                                  \
    X(libvlc_media_list_count)                                                                                   \
    X(libvlc_media_list_item_at_index)                                                                           \
    X(libvlc_media_list_release)                                                                                 \
    X(libvlc_media_player_new)                                                                                   \
    X(libvlc_media_player_release)                                                                               \
    X(libvlc_media_player_event_manager)                                                                         \
    X(libvlc_media_player_set_media)                                                                             \
    X(libvlc_media_player_get_media)                                                                             \
    X(libvlc_media_player_play)                                                                                  \
    X(libvlc_media_player_stop)                                                                                  \
    X(libvlc_media_player_is_playing)                                                                            \
    X(libvlc_media_player_get_state)                                                                             \
    X(libvlc_video_set_mouse_input)                                                                              \
    X(libvlc_video_set_key_input)
    KIVORA_LIBVLC_ENTRIES(KIVORA_LIBVLC_ENTRY)
#ifdef Q_OS_WIN
    decltype(&::libvlc_media_player_set_hwnd) libvlc_media_player_set_hwnd = nullptr;
#else
    decltype(&::libvlc_media_player_set_xwindow) libvlc_media_player_set_xwindow = nullptr;
#endif
    // Present from 2.1.0 on, and only called there.
    decltype(&::libvlc_media_player_set_video_title_display) libvlc_media_player_set_video_title_display = nullptr;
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
    static constexpr int versionOf(int major, int minor, int revision) { return major * 10000 + minor * 100 + revision; }
};
