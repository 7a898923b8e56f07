#include "TransferCommands.h"

#include "Global.h"
#include "ListDownload.h"
#include "ListSend.h"
#include "Session.h"
#include "Unit_option.h"

TransferCommands::TransferCommands(Session& session, QWidget& content)
    : QObject(&session.window), m_session(session), m_download(new ListDownload(session, content, this)),
      m_send(new ListSend(session, content, this))
{
    setObjectName(QStringLiteral("TransferCommands"));
}

void TransferCommands::readPassword()
{
    // Without an entry in the credential store, a clear-text password from the settings
    // store stays in use until the next save.
    m_passwords.read(this, [this](PasswordStore::Lookup lookup, const QString& password) {
        if (lookup == PasswordStore::Lookup::Found) m_session.settings.FtpPassword = password;
    });
}

void TransferCommands::BtnOptClick()
{
    if (!Form_option)
        Form_option = new TForm_option(m_session.settings, m_session.prompts, m_passwords, &m_session.window);
    Form_option->exec();
}
