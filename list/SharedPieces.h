#pragma once

#include <cstddef>
#include <string_view>

// Short runs of bytes that the services of a list repeat word for word, such as the
// attributes of a playlist entry around its own values, kept once for the whole process.
// A piece keeps its index for the life of the process, so a service's bytes may name it by
// index whichever list they are in, and the same piece always gets the same index. The
// table is bounded: once it holds kCapacity pieces it takes no more, and the caller keeps
// such bytes itself.
namespace SharedPieces {

constexpr int kCapacity = 7360;
constexpr std::size_t kLongestPiece = 255;

// The index of the piece, added when it is new; -1 when it is longer than kLongestPiece or
// new to a full table.
int indexOf(std::string_view piece);
// The piece at an index that indexOf gave.
std::string_view at(int index);

} // namespace SharedPieces
