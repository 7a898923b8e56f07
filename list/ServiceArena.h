#pragma once

#include "ServiceRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

// Where the blocks of a list's services live: large chunks filled from the front, so a
// million services cost a few hundred allocations instead of three million. A block that is
// replaced or removed stays behind as garbage until compact() copies the live blocks of the
// rows into fresh chunks, which the list asks for once the garbage outweighs them.
class ServiceArena
{
public:
    ServiceArena() = default;
    ServiceArena(const ServiceArena&) = delete;
    ServiceArena& operator=(const ServiceArena&) = delete;

    // The block of a service without texts; it lives outside the chunks and costs nothing.
    static ServiceRecord empty();

    ServiceRecord store(const ServiceTexts& texts);
    // Writes the fields over the record's block when they fit in it; false, with nothing
    // changed, when they do not. The fields may view the block itself.
    bool overwrite(ServiceRecord record, const ServiceTexts& texts);
    // The record's block is garbage from now on.
    void release(ServiceRecord record);

    bool wantsCompaction() const;
    // The bytes of the blocks given out, garbage included.
    std::size_t usedBytes() const { return m_used; }
    // Copies the blocks of the rows into fresh chunks and points the rows at the copies;
    // every other block is gone.
    void compact(ServiceRecord* rows, std::size_t count);
    // Drops every block.
    void clear();
    // Takes over the blocks of another arena, which is left empty: the records that point
    // into them stay valid, and only those that rows take up count as live here.
    void adopt(ServiceArena& other);

private:
    char* reserve(std::size_t bytes);
    void freeChunks(std::vector<std::unique_ptr<char[]>>& chunks);

    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_top = nullptr;
    char* m_limit = nullptr;
    std::size_t m_nextChunk = 0;
    std::size_t m_used = 0; // bytes of the chunks given out, garbage included
    std::size_t m_live = 0; // bytes of the blocks rows point at
    std::vector<char> m_scratch;
};
