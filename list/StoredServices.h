#pragma once

#include "ServiceRecord.h"

#include <QByteArray>
#include <vector>

// Services with the rows they stand at, kept as the list keeps them: each one's
// record block, all in one buffer. What a change takes out of the list or overwrites costs
// its UTF-8 text and a few bytes, not a QString per field.
class StoredServices
{
public:
    void add(int row, const ServiceTexts& texts);
    void add(int row, const Service& service);
    static StoredServices single(int row, const Service& service);

    bool empty() const { return m_rows.empty(); }
    size_t size() const { return m_rows.size(); }
    const std::vector<int>& rows() const { return m_rows; }
    // The fields of the i-th service; the views live until the next add.
    ServiceTexts texts(size_t i) const;
    Service service(size_t i) const { return texts(i).toService(); }
    // The memory held.
    size_t bytes() const;

private:
    std::vector<int> m_rows;
    std::vector<qsizetype> m_offsets;
    QByteArray m_blocks;
};
