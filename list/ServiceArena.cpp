#include "ServiceArena.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kFirstChunk = 64 * 1024;
constexpr std::size_t kLargestChunk = 8 * 1024 * 1024;
// Below this much garbage a list is small enough to leave alone.
constexpr std::size_t kGarbageFloor = 1024 * 1024;

// Flag byte 0 and three zero lengths.
constexpr char kEmptyBlock[4] = {0, 0, 0, 0};

bool isEmptyBlock(ServiceRecord record)
{
    return record.block == kEmptyBlock;
}

} // namespace

ServiceRecord ServiceArena::empty()
{
    return ServiceRecord{kEmptyBlock};
}

char* ServiceArena::reserve(std::size_t bytes)
{
    if (std::size_t(m_limit - m_top) < bytes) {
        if (m_nextChunk == 0) m_nextChunk = kFirstChunk;
        // A block too large for a chunk of its own size class gets a chunk to itself, so the
        // space left in the current one is not wasted.
        const bool alone = bytes > m_nextChunk / 4;
        const std::size_t size = alone ? bytes : m_nextChunk;
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(size));
        if (!alone) {
            m_used += std::size_t(m_limit - m_top); // the tail of the chunk that is full
            m_top = m_chunks.back().get();
            m_limit = m_top + size;
            m_nextChunk = std::min(2 * m_nextChunk, kLargestChunk);
        } else {
            m_used += bytes;
            return m_chunks.back().get();
        }
    }
    char* block = m_top;
    m_top += bytes;
    m_used += bytes;
    return block;
}

ServiceRecord ServiceArena::store(const ServiceTexts& texts)
{
    if (texts.name.isEmpty() && texts.url.isEmpty() && texts.picon.isEmpty() && !texts.adult &&
        texts.extras.isEmpty())
        return empty();
    const std::size_t size = std::size_t(texts.blockSize());
    char* block = reserve(size);
    texts.encode(block);
    m_live += size;
    return ServiceRecord{block};
}

bool ServiceArena::overwrite(ServiceRecord record, const ServiceTexts& texts)
{
    if (isEmptyBlock(record)) return false;
    const std::size_t old = std::size_t(ServiceTexts::of(record).blockSize());
    const std::size_t size = std::size_t(texts.blockSize());
    if (size > old) return false;
    // Through a copy: the fields may view the very bytes being replaced.
    m_scratch.resize(size);
    texts.encode(m_scratch.data());
    std::memcpy(const_cast<char*>(record.block), m_scratch.data(), size);
    m_live -= old - size;
    return true;
}

void ServiceArena::release(ServiceRecord record)
{
    if (!isEmptyBlock(record)) m_live -= std::size_t(ServiceTexts::of(record).blockSize());
}

bool ServiceArena::wantsCompaction() const
{
    const std::size_t garbage = m_used - m_live;
    return garbage > kGarbageFloor && garbage > m_live;
}

void ServiceArena::compact(ServiceRecord* rows, std::size_t count)
{
    std::vector<std::unique_ptr<char[]>> old;
    old.swap(m_chunks);
    m_top = m_limit = nullptr;
    m_nextChunk = 0;
    m_used = m_live = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!isEmptyBlock(rows[i])) rows[i] = store(ServiceTexts::of(rows[i]));
    freeChunks(old);
}

void ServiceArena::clear()
{
    freeChunks(m_chunks);
    m_top = m_limit = nullptr;
    m_nextChunk = 0;
    m_used = m_live = 0;
}

void ServiceArena::adopt(ServiceArena& other)
{
    for (auto& chunk : other.m_chunks)
        m_chunks.push_back(std::move(chunk));
    // The other's open chunk takes no more blocks; its tail was never touched, so it costs
    // address space only.
    m_used += other.m_used;
    m_live += other.m_live;
    other.m_chunks.clear();
    other.m_top = other.m_limit = nullptr;
    other.m_nextChunk = 0;
    other.m_used = other.m_live = 0;
}

void ServiceArena::freeChunks(std::vector<std::unique_ptr<char[]>>& chunks)
{
    chunks.clear();
    chunks.shrink_to_fit();
}
