/*
 * Passes each change of the typed text straight to the service filter, so emptying the edit is
 * also what lifts the filter. One event filter watches both the edit and the widget that gets the
 * focus back, and acts on Enter and Esc according to which of the two received the key.
 */
#include "FilterBar.h"

#include "ServiceFilter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FilterBar::FilterBar(ServiceFilter& filter, QWidget* focusAfter, QWidget* parent)
    : QWidget(parent), m_filter(filter), m_focusAfter(focusAfter)
{
    setObjectName(QStringLiteral("FilterBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(new QLabel(tr("Filter"), this));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("NxEd_filter"));
    m_edit->setPlaceholderText(tr("Name or stream URL"));
    m_edit->setClearButtonEnabled(true);
    row->addWidget(m_edit, 1);
    m_edit->installEventFilter(this);
    m_focusAfter->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, &m_filter, &ServiceFilter::setText);
    hide();
}

void FilterBar::open()
{
    show();
    m_edit->setFocus();
    m_edit->selectAll();
}

void FilterBar::dismiss()
{
    // Asked before hide(), which takes the focus from the edit. A dismissal while the focus is
    // elsewhere then leaves it there.
    const bool hadFocus = m_edit->hasFocus();
    m_edit->clear();
    hide();
    if (hadFocus) m_focusAfter->setFocus();
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // While the bar is hidden, keys in the grid pass through untouched, so Esc keeps its usual
    // effect there.
    if (!isKey || (watched != m_edit && !isVisible())) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key != Qt::Key_Escape && !(enter && watched == m_edit)) return QWidget::eventFilter(watched, event);
    // Taken before the window's shortcuts (Enter is Edit's): these keys belong to the bar.
    event->accept();
    // Qt offers a key as ShortcutOverride first and, once that is accepted, sends it as KeyPress;
    // acting on the second alone runs the action once.
    if (event->type() == QEvent::KeyPress) {
        if (enter)
            m_focusAfter->setFocus();
        else
            dismiss();
    }
    return true;
}
