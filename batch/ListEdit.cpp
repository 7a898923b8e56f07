/*
 * Passes changes on to a ServiceList and gathers a run of appends into one bulk. The first append
 * opens it, and the other changes and the destructor close it through endAppending before they go
 * on.
 */
#include "ListEdit.h"

ListEdit::~ListEdit()
{
    endAppending();
}

void ListEdit::append(const Service& service)
{
    // exchange returns the old flag, so only the first append of a run begins a bulk.
    if (!std::exchange(m_appending, true)) m_list.beginBulk(ListKey());
    m_list.appendService(ListKey(), service);
}

void ListEdit::endAppending()
{
    // Does nothing without an open bulk, which keeps begin and end paired.
    if (std::exchange(m_appending, false)) m_list.endBulk(ListKey());
}

StoredServices ListEdit::takeServices(const std::vector<int>& rows)
{
    endAppending();
    return m_list.takeServices(ListKey(), rows);
}

bool ListEdit::putServices(const StoredServices& services)
{
    endAppending();
    return m_list.putServices(ListKey(), services);
}

bool ListEdit::setServices(const StoredServices& services)
{
    endAppending();
    return m_list.setServices(ListKey(), services);
}

bool ListEdit::moveBlock(int first, int count, int to)
{
    endAppending();
    return m_list.moveBlock(ListKey(), first, count, to);
}

bool ListEdit::reorder(const std::vector<int>& order)
{
    endAppending();
    return m_list.reorder(ListKey(), order);
}
