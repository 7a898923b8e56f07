/*
 * Reads, writes and deletes one secret, named by m_key, through QtKeychain jobs that answer later.
 * Writes and removals raise m_writes, and a read that finds another count when it finishes is
 * dropped without calling done. Answers that are not dropped also set m_unavailable.
 */
#include "PasswordStore.h"

#include "Global.h"

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Kivora");

} // namespace

PasswordStore::PasswordStore() : m_key(QLatin1String(kFtpPwd)) {}

void PasswordStore::read(QObject* context, std::function<void(Lookup, const QString&)> done)
{
    // Jobs delete themselves when they finish, so a window that closes first leaves no
    // callback pointing into it.
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(m_key);
    const int writesBefore = m_writes;
    // The callback uses this object as well as context, so the store has to live until the answer
    // comes or context is gone.
    QObject::connect(job, &QKeychain::Job::finished, context, [this, job, writesBefore, done] {
        if (m_writes != writesBefore) return;
        // A missing entry is still an answer from a working store; any other error counts as
        // unreachable.
        const Lookup lookup = job->error() == QKeychain::NoError         ? Lookup::Found
                              : job->error() == QKeychain::EntryNotFound ? Lookup::Missing
                                                                         : Lookup::Unreachable;
        m_unavailable = lookup == Lookup::Unreachable;
        done(lookup, lookup == Lookup::Found ? job->textData() : QString());
    });
    job->start();
}

void PasswordStore::write(const QString& password, QObject* context, std::function<void(bool)> done)
{
    ++m_writes;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(m_key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, context, [this, job, done] {
        m_unavailable = job->error() != QKeychain::NoError;
        done(!m_unavailable);
    });
    job->start();
}

void PasswordStore::remove()
{
    // Counted like a write, so a read still under way cannot hand back the secret being forgotten.
    // The outcome of the deletion is not listened to.
    ++m_writes;
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setAutoDelete(true);
    job->setKey(m_key);
    job->start();
}

bool PasswordStore::takeUnrememberedWarning()
{
    return !std::exchange(m_warned, true);
}
