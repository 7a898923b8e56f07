#pragma once

#include "ImportFrame.h"

#include <QByteArray>
#include <QString>

class LineStream;
class PartLines;
struct ParsedPart;
struct PlaylistEnds;
class QIODevice;
class ServiceList;
class Prompts;
struct ReadNotes;
struct ServiceTexts;

// The extended M3U playlist: the header "#EXTM3U" (with the document's attributes, if any),
// then per service an "#EXTINF:" line (name after its first comma outside a quoted value,
// picon in tvg-logo="..."), its directives ("#EXTGRP:", "#EXTVLCOPT:" ...) and the stream
// URL line. Comments may stand anywhere; those outside entries are kept where they stand.
namespace M3uFile {

// Reads the playlist into the list through the document's import frame. The list is
// cleared (unless merging) before the header is tested. A playlist without any line, or one
// whose last "#EXTINF:" line has no URL line after it, is abandoned: an error box, the
// entries taken stay, no report, no selection. Lines that belong to no service are passed
// over and noted.
ReadOutcome FillAllFromM3u(LineStream& LineList, ImportFrame& frame, ReadNotes& notes);

// The same over one part of the playlist, which begins with an info line unless it is the
// first; the part's entries wait in it for the frame.
ReadOutcome readPart(PartLines& lines, ParsedPart& part, bool first);
// Whether a line that begins so (with at least EntryTagLength bytes, or the file's last) is an
// info line, where a part may begin.
constexpr qsizetype EntryTagLength = 8;
bool beginsEntry(QByteArrayView lineStart);

// The playlist of the services, in order, for a player: "#EXTM3U" with the document's
// attributes and the lines that stood under it, then per service "#EXTINF:-1
// tvg-logo="PICON",NAME" (no attribute for an empty picon) and the stream URL, then the lines
// that stood after the last entry; UTF-8 without a mark, LF after every line; no count
// limit, no adult flag. A service with extras gets its own info line back, with the picon
// in its tvg-logo place, the lines that stood before it and its directives before the URL.
// A service the reader would not give back the same is left out and named in one warning.
bool writePlaylist(const ServiceList& list, const PlaylistEnds& ends, Prompts& prompts, QIODevice& out);
// True when the playlist holds the service whole: written, and not marked adult.
bool keepsWhole(const ServiceTexts& service);

QString emptyPlaylistText();
QString missingUrlLineText();

} // namespace M3uFile
