#pragma once

#include <cstddef>
#include <new>

// Memory for the big blocks of a large list. A fresh page costs more here than the parsing
// that fills it, so blocks of 2 MiB and more are mapped on their own and asked to use
// large pages (one fault per 2 MiB instead of one per 4 KiB); smaller ones come from malloc.
namespace LargePages {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;
// The block, grown or shrunk to newBytes, its first bytes kept. A mapped block's pages move to
// the new place instead of being copied, so the old and the new block never take memory at
// once.
void* reallocate(void* block, std::size_t oldBytes, std::size_t newBytes);

// For std::vector: the element arrays of a million-row list go to large pages as well.
template <typename T> struct Allocator
{
    using value_type = T;

    Allocator() = default;
    template <typename U> Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(LargePages::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { LargePages::release(p, n * sizeof(T)); }

    template <typename U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace LargePages
