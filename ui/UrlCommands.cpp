/*
 * Reads a list from a URL that the user enters in a dialog. Open and Sync differ in the merge mode
 * they set on the document. Both then ask about unsaved changes, show the dialog and pass the URL
 * to FileCommands, with a callback that remembers it and shows its masked form.
 */
#include "UrlCommands.h"

#include "FileCommands.h"
#include "Global.h"
#include "ListDocument.h"
#include "ListRead.h"
#include "Prompts.h"
#include "RecentUrls.h"
#include "Session.h"
#include "UrlCredentials.h"
#include "UrlDialog.h"
#include "UrlRead.h"

UrlCommands::UrlCommands(Session& session, FileCommands& files)
    : QObject(&session.window), m_session(session), m_files(files)
{
}

RecentUrls& UrlCommands::recent()
{
    // Made once, with this object as Qt parent, which therefore deletes it; later calls return the
    // same list.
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
    m_files.readList(UrlRead(m_bounds).source(url), UrlRead::provisionalFormat(), [this, url] {
        recent().remember(url);
        m_session.showPath(UrlCredentials::masked(url));
    });
}
