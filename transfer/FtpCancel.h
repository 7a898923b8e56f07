#pragma once

#include <atomic>
#include <mutex>

class QSaveFile;

// Shared by the thread that asks for a retrieve and the worker that runs it. Once cancel()
// has returned, the worker no longer replaces the local copy.
class FtpCancel
{
public:
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }
    // Renames the finished file into place, unless the retrieve was cancelled first.
    bool commit(QSaveFile& file);

private:
    std::mutex m_lock;
    std::atomic<bool> m_cancelled{false};
};
