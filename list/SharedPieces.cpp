#include "SharedPieces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace SharedPieces {
namespace {

struct Entry
{
    std::uint32_t offset;
    std::uint32_t size;
};

// Static and zero: their pages cost memory only once a piece is written to them.
char g_bytes[std::size_t(kCapacity) * kLongestPiece];
Entry g_entries[kCapacity];
// An entry and its bytes are written once, under the lock, before their index is handed out;
// a reader only ever asks for an index it was given, so it reads them without the lock.
std::mutex g_lock;
std::unordered_map<std::string_view, int> g_indexes;
std::size_t g_used = 0;
int g_count = 0;

// Which remembered slot a piece takes: from its length and its first and last eight bytes,
// which tell apart the pieces of one list; a piece is compared whole before it counts.
std::uint64_t hashOf(std::string_view piece)
{
    std::uint64_t head = 0, tail = 0;
    const std::size_t n = piece.size();
    if (n > 0) std::memcpy(&head, piece.data(), std::min<std::size_t>(n, 8));
    if (n > 8) std::memcpy(&tail, piece.data() + n - 8, 8);
    const std::uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ n) * 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 32);
}

// The pieces this thread met last, so the lock is taken only for a piece it has not seen.
struct Remembered
{
    std::uint64_t hash = 0;
    int index = -1;
};
thread_local std::array<Remembered, 64> t_remembered;

} // namespace

std::string_view at(int index)
{
    const Entry& e = g_entries[index];
    return {g_bytes + e.offset, e.size};
}

int indexOf(std::string_view piece)
{
    if (piece.size() > kLongestPiece) return -1;
    const std::uint64_t hash = hashOf(piece);
    Remembered& slot = t_remembered[hash % t_remembered.size()];
    if (slot.index >= 0 && slot.hash == hash && at(slot.index) == piece) return slot.index;
    int index = -1;
    {
        const std::lock_guard lock(g_lock);
        if (const auto found = g_indexes.find(piece); found != g_indexes.end()) {
            index = found->second;
        } else if (g_count < kCapacity) {
            if (!piece.empty()) std::memcpy(g_bytes + g_used, piece.data(), piece.size());
            g_entries[g_count] = {std::uint32_t(g_used), std::uint32_t(piece.size())};
            g_used += piece.size();
            index = g_count++;
            g_indexes.emplace(at(index), index);
        }
    }
    if (index >= 0) slot = {hash, index};
    return index;
}

} // namespace SharedPieces
