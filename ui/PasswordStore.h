#pragma once

#include <QObject>
#include <QString>

#include <functional>

// A secret in the OS credential store (service "Kivora"), never in a file: the FTP password
// (key FTP_PWD), or the credentials of a URL read (RecentUrls). The calls return at once and
// answer through the callback, on this thread, unless context is gone by then.
class PasswordStore
{
public:
    enum class Lookup { Found, Missing, Unreachable };

    PasswordStore(); // the FTP password
    explicit PasswordStore(QString key) : m_key(std::move(key)) {}

    // A read that a write overtakes is dropped: the written value is the newer one.
    void read(QObject* context, std::function<void(Lookup, const QString&)> done);
    // done(false) when no credential store took the password.
    void write(const QString& password, QObject* context, std::function<void(bool)> done);
    // Forgets the secret, where a store holds it.
    void remove();

    // True the first time only: the user hears once per session that the password cannot
    // be remembered.
    bool takeUnrememberedWarning();

    // The last answer said no credential store took or gave the password; false until an
    // answer came.
    bool unavailable() const { return m_unavailable; }

private:
    QString m_key;
    int m_writes = 0;
    bool m_warned = false;
    bool m_unavailable = false;
};
