#pragma once

#include <QString>
#include <functional>
#include <memory>

// Asks this machine's resolver for a name once more, on a thread of its own, after libcurl could
// not resolve it: libcurl reports a name that does not exist and a resolver that did not answer
// alike. A lookup cannot be stopped; its thread ends by itself, after the lookup is gone if need be.
class NameLookup
{
public:
    enum class Answer {
        Pending,
        NoSuchName, // the resolver answered that the name has no address
        Failed,     // it did not answer, or failed, or found the name this time
    };

    // done runs on the lookup's thread once the answer is there, unless the lookup is gone by then.
    NameLookup(const QString& host, std::function<void()> done);
    ~NameLookup();
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    Answer answer() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
