#include "WidgetPrompts.h"

#include "WindowFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

namespace {

bool staysOnTop(const QWidget* w)
{
    return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A box shown while the splash or the wait window is up belongs to that window: as its
// transient, kept on top too, the window manager puts it above it instead of behind it.
QWidget* owner()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (staysOnTop(*it)) return *it;
    return QApplication::activeWindow();
}

// Also within the screen's work area.
template <typename Dialog> void keepAboveOwner(Dialog& box)
{
    if (const QWidget* parent = box.parentWidget(); parent && staysOnTop(parent->window()))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    WindowFit::keep(box);
}

// A text taller than half the screen's work area scrolls inside the box, so that its buttons
// stay on the screen.
void scrollLongText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen) return;
    const QSize room = screen->availableGeometry().size() / 2;
    label->setWordWrap(true);
    if (label->heightForWidth(room.width()) <= room.height()) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("textScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    scroll->setFixedSize(room.width(), room.height());
    scroll->viewport()->setAutoFillBackground(false);
    grid->addWidget(scroll, row, column, rows, columns);
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                QMessageBox::StandardButton byDefault = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, owner());
    box.setDefaultButton(byDefault);
    scrollLongText(box);
    keepAboveOwner(box);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void WidgetPrompts::error(const QString& text)
{
    ask(QMessageBox::Critical, QCoreApplication::translate("WidgetPrompts", "Error"), text);
}

void WidgetPrompts::warning(const QString& text)
{
    ask(QMessageBox::Warning, QCoreApplication::translate("WidgetPrompts", "Warning"), text);
}

void WidgetPrompts::information(const QString& text)
{
    ask(QMessageBox::Information, QCoreApplication::translate("WidgetPrompts", "Information"), text);
}

bool WidgetPrompts::confirm(const QString& text)
{
    return ask(QMessageBox::Question, QCoreApplication::translate("WidgetPrompts", "Confirm"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetPrompts::inputText(const QString& caption, const QString& prompt)
{
    return inputChoice(caption, prompt, {});
}

QString WidgetPrompts::inputChoice(const QString& caption, const QString& prompt, const QStringList& choices)
{
    QInputDialog box(owner());
    if (!choices.isEmpty()) {
        // An editable list: typing completes a choice, and any other text is taken too.
        box.setComboBoxItems(choices);
        box.setComboBoxEditable(true);
        box.setTextValue(QString());
    }
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    keepAboveOwner(box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}
