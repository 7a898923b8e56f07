#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class PasswordStore;
class QSettings;

// The last ten URLs read by Open URL and Sync URL, newest first. The settings keep them as the
// user sees them, their credentials masked (UrlCredentials); the credentials go only to the
// credential store, each URL whole under its masked form. Without a store, a URL stays masked
// and the user types its password again.
class RecentUrls : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMost = 10;

    // store may be null (no settings): nothing is remembered past the session.
    RecentUrls(QSettings* store, QObject* parent);
    ~RecentUrls() override;

    // The masked URLs, newest first.
    const QStringList& shown() const { return m_shown; }
    // What to read for the text the user chose: the whole URL when it is a remembered one
    // that the credential store gave back, else the text as it stands.
    QString whole(const QString& chosen) const;
    void remember(const QString& url);

signals:
    // A whole URL came back from the credential store.
    void restored();

private:
    PasswordStore& secretOf(const QString& shown);
    void save();

    QSettings* m_store;
    QStringList m_shown;
    QHash<QString, QString> m_whole; // by the masked form
    std::map<QString, std::unique_ptr<PasswordStore>> m_secrets;
};
