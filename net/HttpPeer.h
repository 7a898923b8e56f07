#pragma once

#include <QtGlobal>

// What every http request of the program says of itself and takes from a server.
namespace HttpPeer {

// Many IPTV servers answer players and browsers only.
inline constexpr const char* userAgent = "VLC/3.0.18 LibVLC/3.0.18";
// Far more than any server sends before its body; every line of every answer's head counts,
// so an endless head stops here.
inline constexpr qint64 maxHeadBytes = 256 * 1024;

} // namespace HttpPeer
