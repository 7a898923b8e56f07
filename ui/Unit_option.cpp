/*
 * Edits the FTP settings held in Global. Every show loads the fields from there through FormShow,
 * and Save copies them back while writing them to the settings store one at a time. The password
 * goes last and separately to the credential store, whose answer arrives in passwordSaved, and
 * that closes the dialog. Cancel closes without touching Global.
 */
#include "Unit_option.h"

#include "Global.h"
#include "HeaderPanel.h"
#include "PasswordStore.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "WindowFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {
// One limit for all four text fields, as addEdit makes each of them.
constexpr int kTypingLimit = 40;
} // namespace

TForm_option::TForm_option(Global& global, Prompts& prompts, PasswordStore& passwords, QWidget* parent)
    : QDialog(parent), m_global(global), m_prompts(prompts), m_passwords(passwords)
{
    setObjectName(QStringLiteral("Form_option"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The QPointer in TransferCommands becomes empty when the dialog is deleted, so the next click
    // on Option builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(350, 214);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    NxHp_Main = new HeaderPanel(HeaderPanel::Scheme::Silver, 29, 13, this);
    NxHp_Main->setObjectName(QStringLiteral("NxHp_Main"));
    // The panel fills the dialog from its corner, so the positions of the controls on it are also
    // positions in the dialog.
    NxHp_Main->setGeometry(rect());

    // QT_TR_NOOP only marks the text for the translation tools; the add helpers translate it at
    // run time with tr().
    NxBu_IPTV_save = addButton("NxBu_IPTV_save", QT_TR_NOOP("Save"), 14, QStyle::SP_DialogSaveButton);
    NxBu_IPTV_cancel =
        addButton("NxBu_IPTV_cancel", QT_TR_NOOP("Cancel"), 190, QStyle::SP_DialogCancelButton);
    NxEd_FTP_Host = addEdit("NxEd_FTP_Host", 15, 58, 148);
    // Each label is made after its field, because it takes the field as its buddy.
    NxLabel10 = addLabel("NxLabel10", QT_TR_NOOP("Host"), 15, 43, NxEd_FTP_Host);
    NxEd_FTP_port = addEdit("NxEd_FTP_port", 190, 58, 59);
    NxLabel1 = addLabel("NxLabel1", QT_TR_NOOP("Port"), 190, 43, NxEd_FTP_port);
    NxEd_FTP_user = addEdit("NxEd_FTP_user", 15, 106, 148);
    NxLabel2 = addLabel("NxLabel2", QT_TR_NOOP("UserName"), 15, 91, NxEd_FTP_user);
    NxEd_FTP_pwd = addEdit("NxEd_FTP_pwd", 190, 106, 148);
    NxEd_FTP_pwd->setEchoMode(QLineEdit::Password);
    NxLabel3 = addLabel("NxLabel3", QT_TR_NOOP("Password"), 190, 91, NxEd_FTP_pwd);
    NxCb_passsive = new QCheckBox(tr("Passive    "), NxHp_Main);
    NxCb_passsive->setObjectName(QStringLiteral("NxCb_passsive"));
    NxCb_passsive->setGeometry(263, 58, 75, 21);
    // So the empty field at the next start is no surprise.
    sessionNote = new QLabel(tr("Kept only until Kivora closes"), NxHp_Main);
    sessionNote->setObjectName(QStringLiteral("sessionNote"));
    sessionNote->setToolTip(
        tr("No credential store is available: the password is kept only until Kivora closes."));
    QFont noteFont = sessionNote->font();
    noteFont.setPixelSize(10);
    sessionNote->setFont(noteFont);
    sessionNote->setForegroundRole(QPalette::PlaceholderText);
    sessionNote->setGeometry(190, 128, 155, 16);
    sessionNote->hide();

    const QList<QWidget*> tabOrder{NxBu_IPTV_save, NxBu_IPTV_cancel, NxEd_FTP_Host, NxEd_FTP_port,
                                   NxEd_FTP_user,  NxEd_FTP_pwd,     NxCb_passsive};
    // Each call links one pair of neighbours, so the loop starts at 1 and seven widgets take six
    // calls, made from first to last.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(NxBu_IPTV_save, &QPushButton::clicked, this, &TForm_option::NxBu_IPTV_saveClick);
    connect(NxBu_IPTV_cancel, &QPushButton::clicked, this, &TForm_option::NxBu_IPTV_cancelClick);
}

// Like the other add helpers, places its widget on NxHp_Main, which must therefore exist before
// the first call.
LimitedLineEdit* TForm_option::addEdit(const char* name, int left, int top, int width)
{
    auto* edit = new LimitedLineEdit(kTypingLimit, NxHp_Main);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, width, 21);
    return edit;
}

QLabel* TForm_option::addLabel(const char* name, const char* text, int left, int top, QWidget* buddy)
{
    auto* label = new QLabel(tr(text), NxHp_Main);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    // No layout manages the label, so it has to take the size of its translated text itself.
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

QPushButton* TForm_option::addButton(const char* name, const char* text, int left,
                                     QStyle::StandardPixmap icon)
{
    auto* button = new QPushButton(style()->standardIcon(icon), tr(text), NxHp_Main);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 152, 140, 41);
    button->setIconSize(QSize(32, 32));
    // Push buttons in a QDialog are auto-default at first, which would let Enter in a text field
    // press one of them.
    button->setAutoDefault(false);
    return button;
}

void TForm_option::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm_option::FormShow()
{
    NxHp_Main->setCaption(tr("Kivora - Options"));
    NxEd_FTP_Host->load(m_global.FtpHost);
    NxEd_FTP_port->load(m_global.FtpPort);
    // Only the exact text "1" ticks the box; an empty or other value leaves it clear. Save writes
    // "1" or "0".
    NxCb_passsive->setChecked(m_global.FtpPassive == QLatin1String("1"));
    NxEd_FTP_user->load(m_global.FtpUser);
    NxEd_FTP_pwd->load(m_global.FtpPassword);
    sessionNote->setVisible(m_passwords.unavailable());
    // Puts the two centres on each other. Over a 729 x 507 window at (100, 100) the centres are
    // (464, 353) and (174, 106), so the dialog moves to (290, 247).
    if (const QWidget* over = parentWidget()) move(over->geometry().center() - rect().center());
    WindowFit::fit(*this);
}

void TForm_option::NxBu_IPTV_saveClick()
{
    struct Step
    {
        // A reference, so that the loop below changes the field in Global itself.
        QString& global;
        const char* name;
        QString value;
    };
    const Step steps[] = {
        {m_global.FtpHost, kFtpHost, NxEd_FTP_Host->text()},
        {m_global.FtpPort, kFtpPort, NxEd_FTP_port->text()},
        {m_global.FtpPassive, kFtpPassive, QLatin1String(NxCb_passsive->isChecked() ? "1" : "0")},
        {m_global.FtpUser, kFtpUser, NxEd_FTP_user->text()},
    };
    QSettings* store = m_global.SettingsRegistry;
    const auto failed = [this, store] {
        m_prompts.error(
            tr("The settings store %1 can not be written").arg(store ? store->fileName() : tr("(not open)")));
    };
    // Stops at the first failure with the dialog still open. If the port can not be written, the
    // host is already stored, the new port is in use in Global only, and the passive flag, user
    // and password keep their old values there.
    for (const Step& step : steps) {
        step.global = step.value;
        if (!store || !SettingsStore::writeValue(*store, step.name, step.value)) return failed();
    }
    // The loop has returned if store is null, so it can be used from here on without a test.
    m_global.FtpPassword = NxEd_FTP_pwd->text();
    // A clear-text password that an earlier version wrote goes now, whatever the credential
    // store answers below.
    if (store->contains(QLatin1String(kFtpPwd)) && !SettingsStore::removeValue(*store, kFtpPwd))
        return failed();
    setEnabled(false); // no second save while the credential store answers
    // passwordSaved is the only place that enables the dialog again, so it has to be reached
    // whether or not the password was stored.
    m_passwords.write(m_global.FtpPassword, this, [this](bool stored) { passwordSaved(stored); });
}

void TForm_option::passwordSaved(bool stored)
{
    setEnabled(true); // a box over a disabled dialog would be disabled too
    // The && asks for the warning only after a failed write. The dialog closes in either case, as
    // the password is already in Global for this session.
    if (!stored && m_passwords.takeUnrememberedWarning())
        m_prompts.warning(tr("The password can not be remembered: no credential store is available. "
                             "Kivora keeps it until it closes."));
    close();
}

void TForm_option::NxBu_IPTV_cancelClick()
{
    close();
}
