/*
 * Hands out blocks from two sources, told apart by nothing but their size in bytes: on Linux,
 * large ones are mapped, and all others come from malloc. No size is stored with a block, so
 * release and reallocate need the size it was last requested with, or they would turn to the wrong
 * source. Running out of memory throws std::bad_alloc.
 */
#include "LargePages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargePages {
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kMappedFrom = kLargePage;

std::size_t roundUp(std::size_t bytes)
{
    // The mask works because a large page is a power of two: 3 MiB becomes 4 MiB, and 4 MiB stays.
    return (bytes + kLargePage - 1) & ~(kLargePage - 1);
}

#ifdef __linux__
// A fresh mapping of size bytes (a multiple of a large page) that starts at a large page's
// boundary, or the kernel cannot back it with large pages.
void* mapAligned(std::size_t size)
{
    // One large page more than needed leaves room for an aligned start. If 4 MiB are wanted and
    // raw lies 1 MiB before a boundary, 1 MiB is cut off in front and 1 MiB behind.
    void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    if (const std::size_t tail = kLargePage - (aligned - start))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
#endif

} // namespace

void* allocate(std::size_t bytes)
{
#ifdef __linux__
    if (bytes >= kMappedFrom) return mapAligned(roundUp(bytes));
#endif
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}

void release(void* block, std::size_t bytes) noexcept
{
    if (!block) return;
#ifdef __linux__
    if (bytes >= kMappedFrom) {
        munmap(block, roundUp(bytes));
        return;
    }
#endif
    std::free(block);
}

void* reallocate(void* block, std::size_t oldBytes, std::size_t newBytes)
{
    if (!block) return allocate(newBytes);
#ifdef __linux__
    if (oldBytes >= kMappedFrom && newBytes >= kMappedFrom) {
        const std::size_t oldSize = roundUp(oldBytes), newSize = roundUp(newBytes);
        // Sizes are compared rounded: going from 2.5 to 3.5 MiB stays within the same 4 MiB and
        // changes nothing.
        if (newSize <= oldSize) {
            if (newSize < oldSize) munmap(static_cast<char*>(block) + newSize, oldSize - newSize);
            return block;
        }
        // A place of the new size on a large page's boundary, which the pages then move to.
        void* target = mapAligned(newSize);
        // MREMAP_FIXED replaces the mapping at target, which only reserved the aligned place.
        void* moved = mremap(block, oldSize, newSize, MREMAP_MAYMOVE | MREMAP_FIXED, target);
        if (moved == MAP_FAILED) {
            munmap(target, newSize);
            throw std::bad_alloc();
        }
        madvise(moved, newSize, MADV_HUGEPAGE);
        return moved;
    }
#endif
    // Reached when either size is below the mapping limit. The old block is released only after
    // the copy, so it stays valid if allocate throws.
    void* fresh = allocate(newBytes);
    std::memcpy(fresh, block, std::min(oldBytes, newBytes));
    release(block, oldBytes);
    return fresh;
}

} // namespace LargePages
