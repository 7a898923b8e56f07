/*
 * Keeps the cancel flag and the attached stream under one mutex, so a cancel reaches the current
 * stream or is reported to the next one that attaches.
 */
#include "HttpCancel.h"

#include "HttpStream.h"

void HttpCancel::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    // Called with the mutex held, so a stream's detach waits until this call is over.
    if (m_stream) m_stream->cancel();
}

bool HttpCancel::cancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool HttpCancel::attach(HttpStream* stream)
{
    const std::lock_guard lock(m_mutex);
    m_stream = stream;
    return m_cancelled;
}

void HttpCancel::detach(HttpStream* stream)
{
    const std::lock_guard lock(m_mutex);
    if (m_stream == stream) m_stream = nullptr;
}
