/*
 * Packs each service's block onto the end of one shared buffer, with its row and its offset held
 * at the same index in two parallel vectors.
 */
#include "StoredServices.h"

void StoredServices::add(int row, const ServiceTexts& texts)
{
    // An offset stays right when a later resize moves the buffer; a pointer would not.
    const qsizetype offset = m_blocks.size();
    m_blocks.resize(offset + texts.blockSize());
    texts.encode(m_blocks.data() + offset);
    m_rows.push_back(row);
    m_offsets.push_back(offset);
}

void StoredServices::add(int row, const Service& service)
{
    ServiceEncoder encoder;
    add(row, encoder.encode(service));
}

StoredServices StoredServices::single(int row, const Service& service)
{
    StoredServices one;
    one.add(row, service);
    return one;
}

ServiceTexts StoredServices::texts(size_t i) const
{
    return ServiceTexts::of(ServiceRecord{m_blocks.constData() + m_offsets[i]});
}

size_t StoredServices::bytes() const
{
    // Capacities, not sizes, so spare room counts too.
    return sizeof(*this) + m_rows.capacity() * sizeof(int) + m_offsets.capacity() * sizeof(qsizetype) +
           size_t(m_blocks.capacity());
}
