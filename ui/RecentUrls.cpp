/*
 * Keeps recent URLs in masked form in the settings and maps each masked form to its whole URL in
 * memory. At start the whole URLs are asked back from the credential store and arrive later, each
 * announced by restored; until then whole returns the masked text.
 */
#include "RecentUrls.h"

#include "PasswordStore.h"
#include "SettingsStore.h"
#include "UrlCredentials.h"

#include <QSettings>

namespace {

constexpr char kRecentUrls[] = "RECENT_URLS";

} // namespace

RecentUrls::RecentUrls(QSettings* store, QObject* parent) : QObject(parent), m_store(store)
{
    if (!m_store) return;
    m_shown = m_store->value(QLatin1String(kRecentUrls)).toString().split(u'\n', Qt::SkipEmptyParts);
    m_shown = m_shown.mid(0, kMost);
    for (const QString& shown : std::as_const(m_shown)) {
        if (!UrlCredentials::holdsAny(shown)) continue;
        secretOf(shown).read(this, [this, shown](PasswordStore::Lookup lookup, const QString& url) {
            // The stored URL is used only if it masks to the very entry it was looked up for.
            if (lookup != PasswordStore::Lookup::Found || UrlCredentials::masked(url) != shown) return;
            m_whole.insert(shown, url);
            emit restored();
        });
    }
}

RecentUrls::~RecentUrls() = default;

PasswordStore& RecentUrls::secretOf(const QString& shown)
{
    // Kept for the life of this object, because pending answers use the PasswordStore and its
    // write count lets a new write overtake an older read.
    std::unique_ptr<PasswordStore>& store = m_secrets[shown];
    if (!store) store = std::make_unique<PasswordStore>(QStringLiteral("URL ") + shown);
    return *store;
}

QString RecentUrls::whole(const QString& chosen) const
{
    return m_whole.value(chosen, chosen);
}

void RecentUrls::remember(const QString& url)
{
    const QString shown = UrlCredentials::masked(url);
    // URLs with the same masked form share one entry, and the latest one replaces the whole URL
    // behind it.
    m_shown.removeAll(shown);
    m_shown.prepend(shown);
    while (m_shown.size() > kMost) {
        const QString dropped = m_shown.takeLast();
        // Its secret goes too, even when the store has not given it back (yet).
        if (m_whole.remove(dropped) > 0 || (m_store && UrlCredentials::holdsAny(dropped)))
            secretOf(dropped).remove();
    }
    if (shown != url) {
        m_whole.insert(shown, url);
        // A store that refuses it leaves the URL masked in the settings, as it is anyway.
        if (m_store) secretOf(shown).write(url, this, [](bool) {});
    }
    save();
}

void RecentUrls::save()
{
    if (m_store) SettingsStore::writeValue(*m_store, kRecentUrls, m_shown.join(u'\n'));
}
