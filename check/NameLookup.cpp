/*
 * Runs one blocking getaddrinfo() on a detached thread and sorts its result into no such name or
 * failed. The thread and the object share a State through a shared_ptr, so either may go first;
 * the State's mutex guards both the answer and the callback.
 */
#include "NameLookup.h"

#include <QUrl>
#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

struct NameLookup::State
{
    std::mutex mutex;
    Answer answer = Answer::Pending;
    std::function<void()> done; // cleared when the lookup goes
};

namespace {

NameLookup::Answer lookUp(const QByteArray& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int error = ::getaddrinfo(name.constData(), nullptr, &hints, &found);
    if (found) ::freeaddrinfo(found);
    return error == EAI_NONAME || error == EAI_NODATA ? NameLookup::Answer::NoSuchName
                                                      : NameLookup::Answer::Failed;
}

} // namespace

NameLookup::NameLookup(const QString& host, std::function<void()> done) : m_state(std::make_shared<State>())
{
    m_state->done = std::move(done);
    try {
        std::thread([state = m_state, name = QUrl::toAce(host)] {
            const Answer answer = lookUp(name);
            const std::lock_guard lock(state->mutex);
            state->answer = answer;
            if (state->done) state->done();
        }).detach();
    } catch (const std::system_error&) {
        m_state->answer = Answer::Failed; // no thread to be had: the lookup fails here as well
    }
}

NameLookup::~NameLookup()
{
    // Waits for a callback in progress, so none runs once the destructor returns. The callback
    // runs under this mutex: it must not destroy the lookup or call answer().
    const std::lock_guard lock(m_state->mutex);
    m_state->done = nullptr;
}

NameLookup::Answer NameLookup::answer() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->answer;
}
