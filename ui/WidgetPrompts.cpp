#include "WidgetPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

} // namespace

void WidgetPrompts::error(const QString& text)
{
    QMessageBox::critical(owner(), QStringLiteral("Error"), text);
}

void WidgetPrompts::warning(const QString& text)
{
    QMessageBox::warning(owner(), QStringLiteral("Warning"), text);
}

void WidgetPrompts::information(const QString& text)
{
    QMessageBox::information(owner(), QStringLiteral("Information"), text);
}

bool WidgetPrompts::confirm(const QString& text)
{
    return QMessageBox::question(owner(), QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetPrompts::inputText(const QString& caption, const QString& prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), caption, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}
