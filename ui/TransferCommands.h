#pragma once

#include "PasswordStore.h"

#include <QObject>
#include <QPointer>

class ListDownload;
class TForm_Main;
class TForm_option;

// The main window's receiver commands: Download and Option. Created once the window has
// read its settings; it then fetches the password from the credential store.
class TransferCommands : public QObject
{
    Q_OBJECT
public:
    explicit TransferCommands(TForm_Main& main);

    void BtnOptClick();
    ListDownload& download() { return *m_download; }

private:
    TForm_Main& m_main;
    PasswordStore m_passwords;
    ListDownload* m_download;
    QPointer<TForm_option> Form_option; // empty while no dialog exists
};
