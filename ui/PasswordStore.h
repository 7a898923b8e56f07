#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The FTP password in the OS credential store (service "Kivora", key FTP_PWD), never in a
// file. Both calls return at once and answer through the callback, on this thread, unless
// context is gone by then.
class PasswordStore
{
public:
    enum class Lookup { Found, Missing, Unreachable };

    // A read that a write overtakes is dropped: the written value is the newer one.
    void read(QObject* context, std::function<void(Lookup, const QString&)> done);
    // done(false) when no credential store took the password.
    void write(const QString& password, QObject* context, std::function<void(bool)> done);

    // True the first time only: the user hears once per session that the password cannot
    // be remembered.
    bool takeUnrememberedWarning();

    // The last answer said no credential store took or gave the password; false until an
    // answer came.
    bool unavailable() const { return m_unavailable; }

private:
    int m_writes = 0;
    bool m_warned = false;
    bool m_unavailable = false;
};
