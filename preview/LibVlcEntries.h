/*
 * Keeps the entry point names in one place, from which LibVlc generates matching code: the macro
 * passed as X is applied to each name in turn. LibVlc expands the lists twice, first to declare
 * one pointer per name and then to look each one up in the loaded library, so a name added here
 * gets both. X(libvlc_new) thus becomes a member called libvlc_new, and later a lookup of the
 * string "libvlc_new". Nothing separates the items, so X has to bring its own semicolon. Each name
 * must be declared by the VLC headers, because the pointer takes its type from there.
 */
#pragma once

#include <QtGlobal>

// The libvlc entry points the player calls besides libvlc_get_version, which is resolved
// first, as lists for X-macros.
#define KIVORA_LIBVLC_ENTRIES(X)                                                                             \
    X(libvlc_new)                                                                                            \
    X(libvlc_release)                                                                                        \
    X(libvlc_free)                                                                                           \
    X(libvlc_event_attach)                                                                                   \
    X(libvlc_event_detach)                                                                                   \
    X(libvlc_media_new_path)                                                                                 \
    X(libvlc_media_new_location)                                                                             \
    X(libvlc_media_add_option)                                                                               \
    X(libvlc_media_release)                                                                                  \
    X(libvlc_media_get_mrl)                                                                                  \
    X(libvlc_media_subitems)                                                                                 \
    X(libvlc_media_list_lock)                                                                                \
    X(libvlc_media_list_unlock)                                                                              \
    X(libvlc_media_list_count)                                                                               \
    X(libvlc_media_list_item_at_index)                                                                       \
    X(libvlc_media_list_release)                                                                             \
    X(libvlc_media_player_new)                                                                               \
    X(libvlc_media_player_release)                                                                           \
    X(libvlc_media_player_event_manager)                                                                     \
    X(libvlc_media_player_set_media)                                                                         \
    X(libvlc_media_player_get_media)                                                                         \
    X(libvlc_media_player_play)                                                                              \
    X(libvlc_media_player_stop)                                                                              \
    X(libvlc_media_player_is_playing)                                                                        \
    X(libvlc_media_player_get_state)                                                                         \
    X(libvlc_video_set_mouse_input)                                                                          \
    X(libvlc_video_set_key_input)
#ifdef Q_OS_WIN
// The call that tells the player where to draw depends on the platform, so it has a list of its
// own. An entry that the loaded library lacks makes the whole load fail, so only the one for this
// platform may be listed.
#define KIVORA_LIBVLC_WINDOW_ENTRY(X) X(libvlc_media_player_set_hwnd)
#else
// Same macro name and form as the Windows list, so LibVlc expands either without a platform test.
// Code that calls the entry still has to tell the two apart, since the member name differs.
#define KIVORA_LIBVLC_WINDOW_ENTRY(X) X(libvlc_media_player_set_xwindow)
#endif
