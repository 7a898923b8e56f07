#pragma once

#include "PasswordStore.h"

#include <QObject>
#include <QPointer>

class ListDownload;
class ListSend;
class TForm_option;
struct Session;

// The main window's receiver commands: Download, Send to receiver and Option, with the FTP
// password from the credential store.
class TransferCommands : public QObject
{
    Q_OBJECT
public:
    // The wait window of a download or a send covers content.
    TransferCommands(Session& session, QWidget& content);

    // Once the settings are read: the password in the credential store, if any, takes the
    // place of theirs.
    void readPassword();

    void BtnOptClick();
    ListDownload& download() { return *m_download; }
    ListSend& send() { return *m_send; }

private:
    Session& m_session;
    PasswordStore m_passwords;
    ListDownload* m_download;
    ListSend* m_send;
    QPointer<TForm_option> Form_option; // empty while no dialog exists
};
