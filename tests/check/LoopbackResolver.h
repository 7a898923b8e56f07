#pragma once

#include <atomic>
#include <thread>

// A DNS server on 127.0.0.1:53 of the calling thread's network namespace, on a thread of its own:
// it answers every query that the name does not exist, or reads them and never answers.
class LoopbackResolver
{
public:
    enum class Mode { NoSuchName, Silent };

    explicit LoopbackResolver(Mode mode);
    ~LoopbackResolver();
    LoopbackResolver(const LoopbackResolver&) = delete;
    LoopbackResolver& operator=(const LoopbackResolver&) = delete;

    bool listening() const { return m_socket >= 0; }
    int queries() const { return m_queries; }

private:
    void serve();

    Mode m_mode;
    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_queries{0};
    std::thread m_thread;
};
