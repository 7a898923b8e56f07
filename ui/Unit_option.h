#pragma once

#include "LimitedLineEdit.h"

#include <QDialog>
#include <QStyle>

class HeaderPanel;
class PasswordStore;
class Prompts;
class QCheckBox;
class QLabel;
class QPushButton;
struct Global;

// The options dialog: the five FTP settings of the receiver. It destroys itself when it
// closes.
class TForm_option : public QDialog
{
    Q_OBJECT
public:
    TForm_option(Global& global, Prompts& prompts, PasswordStore& passwords, QWidget* parent);

    HeaderPanel* NxHp_Main;
    QPushButton* NxBu_IPTV_save;
    QPushButton* NxBu_IPTV_cancel;
    QLabel* NxLabel10;
    LimitedLineEdit* NxEd_FTP_Host;
    QLabel* NxLabel1;
    LimitedLineEdit* NxEd_FTP_port;
    LimitedLineEdit* NxEd_FTP_user;
    QLabel* NxLabel2;
    LimitedLineEdit* NxEd_FTP_pwd;
    QLabel* NxLabel3;
    QCheckBox* NxCb_passsive;
    // Under the password field, shown only while no credential store is available.
    QLabel* sessionNote;

    void FormShow();
    void NxBu_IPTV_saveClick();
    void NxBu_IPTV_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LimitedLineEdit* addEdit(const char* name, int left, int top, int width);
    QLabel* addLabel(const char* name, const char* text, int left, int top, QWidget* buddy);
    QPushButton* addButton(const char* name, const char* text, int left, QStyle::StandardPixmap icon);
    void passwordSaved(bool stored);

    Global& m_global;
    Prompts& m_prompts;
    PasswordStore& m_passwords;
};
