#pragma once

#include "ImportFrame.h"

#include <QString>

class LineStream;
class ServiceList;
class Prompts;

// The extended M3U playlist: the header "#EXTM3U", then pairs of an "#EXTINF:" line (name
// after its first comma, picon in tvg-logo="...") and the stream URL line.
namespace M3uFile {

// Reads the playlist into the list through the import frame. The list is cleared (unless
// merging) before the header is tested. A playlist without any line, or one whose last
// "#EXTINF:" line has no URL line after it, is abandoned: an error box, the entries taken
// stay, no report, no selection.
ReadOutcome FillAllFromM3u(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts);

QString emptyPlaylistText();
QString missingUrlLineText();

} // namespace M3uFile
