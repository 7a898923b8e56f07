#pragma once

#include <QByteArray>
#include <functional>

// Deterministic inputs for the benchmarks: the same n always gives the same bytes.
namespace PlaylistGenerator {

// An extended M3U playlist of n entries, UTF-8 with its mark: tvg attributes, a comma
// inside about 2% of the attribute values, about 10% non-ASCII names, some blank lines.
// Every name holds its entry's number, counted from firstNumber: playlists whose numbers
// do not overlap share no name. The groups are six words, or with groups above 0 that many
// groups "Group 0", "Group 1" ..., each entry's drawn alike.
QByteArray m3u(int entries, int firstNumber = 0, int groups = 0);
// The same playlist handed to write a block of about blockBytes at a time, never held whole.
void m3uInBlocks(int entries, int firstNumber, int groups, qsizetype blockBytes,
                 const std::function<void(const QByteArray&)>& write);

// A text list of n lines "URL # Name" with the same names and URLs, UTF-8 with its mark.
QByteArray txt(int lines);

// A receiver list of n lines "I: URL NAME" with the same names and URLs, UTF-8 with its mark.
QByteArray cfg(int lines);

} // namespace PlaylistGenerator
