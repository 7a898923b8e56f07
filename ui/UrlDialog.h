#pragma once

#include <QDialog>

class QComboBox;
class RecentUrls;
class QLabel;
class QPushButton;

// Asks for the http or https URL that Open URL or Sync URL reads, offering the last ones read
// (masked). OK takes only such a URL.
class UrlDialog : public QDialog
{
    Q_OBJECT
public:
    UrlDialog(const QString& title, const RecentUrls& recent, QWidget* parent);

    // The URL to read: as typed, without the blanks around it, or the whole remembered one.
    QString url() const;

private:
    void textChanged(const QString& text);

    const RecentUrls& m_recent;
    QComboBox* m_url;
    QLabel* m_hint;
    QPushButton* m_ok;
};
