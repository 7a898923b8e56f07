/*
 * Keeps the rows in one block of memory that LargePages resizes and frees; m_size counts the rows
 * in use and m_capacity those there is room for.
 */
#include "RowArray.h"

#include "LargePages.h"

#include <algorithm>
#include <utility>

RowArray::RowArray(std::size_t size)
{
    reserve(size);
    m_size = size;
}

RowArray::~RowArray()
{
    release();
}

void RowArray::reserve(std::size_t capacity)
{
    m_data = static_cast<ServiceRecord*>(
        LargePages::reallocate(m_data, m_capacity * sizeof(ServiceRecord), capacity * sizeof(ServiceRecord)));
    m_capacity = capacity;
}

void RowArray::resize(std::size_t size, ServiceRecord record)
{
    if (size > m_capacity) reserve(std::max(size, 2 * m_capacity));
    // When the array shrinks, both ends of the fill are the same and nothing is written; from 3
    // rows to 5, rows 3 and 4 get record.
    std::fill(m_data + std::min(size, m_size), m_data + size, record);
    m_size = size;
}

void RowArray::truncate(std::size_t size)
{
    m_size = std::min(size, m_size);
}

void RowArray::release()
{
    LargePages::release(m_data, m_capacity * sizeof(ServiceRecord));
    m_data = nullptr;
    m_size = m_capacity = 0;
}

void RowArray::swap(RowArray& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
}
