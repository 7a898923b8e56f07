#include "TransferCommands.h"

#include "Global.h"
#include "ListDownload.h"
#include "Unit_Main.h"
#include "Unit_option.h"

#include <QAction>

TransferCommands::TransferCommands(TForm_Main& main)
    : QObject(&main), m_main(main), m_download(new ListDownload(main))
{
    setObjectName(QStringLiteral("TransferCommands"));
    connect(main.action(QStringLiteral("btndownload")), &QAction::triggered, m_download,
            &ListDownload::btndownloadClick);
    connect(main.action(QStringLiteral("BtnOpt")), &QAction::triggered, this, &TransferCommands::BtnOptClick);

    // Without an entry in the credential store, a clear-text password from the settings
    // store (read before) stays in use until the next save.
    m_passwords.read(this, [this](PasswordStore::Lookup lookup, const QString& password) {
        if (lookup == PasswordStore::Lookup::Found) m_main.global().FtpPassword = password;
    });
}

void TransferCommands::BtnOptClick()
{
    if (!Form_option) Form_option = new TForm_option(m_main.global(), m_main.prompts(), m_passwords, &m_main);
    Form_option->exec();
}
