#pragma once

#include "PasswordStore.h"

#include <QObject>
#include <QPointer>

class ListDownload;
class TForm_option;
struct Session;

// The main window's receiver commands: Download and Option, with the FTP password from the
// credential store.
class TransferCommands : public QObject
{
    Q_OBJECT
public:
    // The wait window of a download covers content.
    TransferCommands(Session& session, QWidget& content);

    // Once the settings are read: the password in the credential store, if any, takes the
    // place of theirs.
    void readPassword();

    void BtnOptClick();
    ListDownload& download() { return *m_download; }

private:
    Session& m_session;
    PasswordStore m_passwords;
    ListDownload* m_download;
    QPointer<TForm_option> Form_option; // empty while no dialog exists
};
