#include "UrlCommands.h"

#include "Global.h"
#include "ListDocument.h"
#include "Prompts.h"
#include "RecentUrls.h"
#include "Session.h"
#include "UrlCredentials.h"
#include "UrlDialog.h"
#include "UrlRead.h"

UrlCommands::UrlCommands(Session& session) : QObject(&session.window), m_session(session) {}

RecentUrls& UrlCommands::recent()
{
    if (!m_recent) m_recent = new RecentUrls(m_session.settings.SettingsRegistry, this);
    return *m_recent;
}

void UrlCommands::openUrl()
{
    m_session.document.setMergeMode(false);
    OpenUrl(tr("Open URL"));
}

void UrlCommands::syncUrl()
{
    // Set before the question, as Sync does.
    m_session.document.setMergeMode(true);
    OpenUrl(tr("Sync URL"));
}

void UrlCommands::OpenUrl(const QString& title)
{
    if (!m_session.document.mayLoseChanges(ListDocument::proceedQuestion())) return;
    UrlDialog dialog(title, recent(), &m_session.window);
    if (dialog.exec() != QDialog::Accepted) return;
    read(dialog.url());
}

void UrlCommands::read(const QString& url)
{
    const ReadResult result = UrlRead(m_bounds).read(m_session.document, url);
    // A read that failed or was abandoned before its report ends the command there.
    if (result == ReadResult::Failed || result == ReadResult::Abandoned) return;
    if (const QString& passedOver = m_session.document.passedOverText(); !passedOver.isEmpty())
        m_session.prompts.information(passedOver);
    if (const QString& nul = m_session.document.nulText(); !nul.isEmpty()) m_session.prompts.information(nul);
    recent().remember(url);
    m_session.showPath(UrlCredentials::masked(url));
}
