#pragma once

#include "ServiceRecord.h"

#include <cstddef>

// The rows of a list, one record each. Tens of millions of rows take hundreds of MiB, so the
// array grows by moving its pages rather than copying them: it is never held twice, as a
// vector's is while it doubles.
class RowArray
{
public:
    RowArray() = default;
    explicit RowArray(std::size_t size);
    ~RowArray();
    RowArray(const RowArray&) = delete;
    RowArray& operator=(const RowArray&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    ServiceRecord* data() { return m_data; }
    ServiceRecord* begin() { return m_data; }
    ServiceRecord& operator[](std::size_t i) { return m_data[i]; }
    const ServiceRecord& operator[](std::size_t i) const { return m_data[i]; }

    void push_back(ServiceRecord record)
    {
        if (m_size == m_capacity) reserve(m_capacity ? 2 * m_capacity : 16);
        m_data[m_size++] = record;
    }
    // Rows from size on, new ones holding record.
    void resize(std::size_t size, ServiceRecord record);
    // Keeps the first size rows.
    void truncate(std::size_t size);
    // No rows, and no memory held.
    void release();
    void swap(RowArray& other) noexcept;

private:
    void reserve(std::size_t capacity);

    ServiceRecord* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
