#pragma once

#include <mutex>

class HttpStream;

// Cancel for the HttpStream that a reading thread makes and owns: from any thread it ends the
// waits of the stream, or of the next one made with it, at once.
class HttpCancel
{
public:
    void cancel();
    bool cancelled() const;

private:
    friend class HttpStream;
    // The stream's own, from its constructor and destructor; true when cancelled already.
    bool attach(HttpStream* stream);
    void detach(HttpStream* stream);

    mutable std::mutex m_mutex;
    HttpStream* m_stream = nullptr;
    bool m_cancelled = false;
};
