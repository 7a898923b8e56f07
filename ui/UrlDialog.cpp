/*
 * Lets the user type a URL or pick a remembered one, and keeps OK in step with the text. Each edit
 * goes through textChanged, which turns the shown text into the whole URL before checking it;
 * url() does the same conversion for the caller. The dialog keeps only a reference to the recent
 * list, which must outlive it.
 */
#include "UrlDialog.h"

#include "RecentUrls.h"
#include "UrlCredentials.h"
#include "UrlRead.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 520;

} // namespace

UrlDialog::UrlDialog(const QString& title, const RecentUrls& recent, QWidget* parent)
    : QDialog(parent), m_recent(recent), m_url(new QComboBox(this)), m_hint(new QLabel(this))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("http or https URL of the list:"), this);
    layout->addWidget(label);
    m_url->setObjectName(QStringLiteral("urlField"));
    m_url->setEditable(true);
    m_url->setInsertPolicy(QComboBox::NoInsert);
    m_url->addItems(recent.shown());
    // Adding items to an empty combo box selects the first one; -1 makes the field start blank.
    m_url->setCurrentIndex(-1);
    m_url->setMinimumWidth(kFieldWidth);
    label->setBuddy(m_url);
    layout->addWidget(m_url);
    m_hint->setObjectName(QStringLiteral("urlHint"));
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the combo box is filled and m_ok is set, because textChanged uses m_ok.
    connect(m_url, &QComboBox::editTextChanged, this, &UrlDialog::textChanged);
    // No edit has been signalled yet, so this call sets the first state of OK and the hint.
    textChanged(QString());
    m_url->setFocus();
}

QString UrlDialog::url() const
{
    return m_recent.whole(m_url->currentText().trimmed());
}

void UrlDialog::textChanged(const QString& text)
{
    const QString url = m_recent.whole(text.trimmed());
    m_ok->setEnabled(UrlRead::isHttpUrl(url));
    // A remembered URL whose credentials no store gave back.
    const bool masked = UrlCredentials::holdsMasked(url);
    m_hint->setText(masked ? tr("Type the password in place of \"…\": no credential store kept it.")
                           : QString());
    m_hint->setVisible(masked);
}
