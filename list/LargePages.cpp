#include "LargePages.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargePages {
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kMappedFrom = kLargePage;

std::size_t roundUp(std::size_t bytes)
{
    return (bytes + kLargePage - 1) & ~(kLargePage - 1);
}

} // namespace

void* allocate(std::size_t bytes)
{
#ifdef __linux__
    if (bytes >= kMappedFrom) {
        // Aligned to a large page, or the kernel cannot back the block with large pages.
        const std::size_t size = roundUp(bytes);
        void* raw =
            mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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

} // namespace LargePages
