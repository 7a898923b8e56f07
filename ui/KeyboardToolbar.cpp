/*
 * Keeps the Tab focus going round inside the toolbar: buttons() gathers afresh the widgets that
 * can take it, and both focusFirstButton and focusNextPrevChild pick from that list.
 */
#include "KeyboardToolbar.h"

#include <QAction>
#include <QKeyEvent>

QList<QWidget*> KeyboardToolbar::buttons() const
{
    QList<QWidget*> found;
    for (QAction* a : actions())
        if (QWidget* w = widgetForAction(a);
            w && w->isVisible() && w->isEnabled() && w->focusPolicy() & Qt::TabFocus)
            found << w;
    return found;
}

void KeyboardToolbar::focusFirstButton()
{
    if (!isEnabled()) return;
    const QList<QWidget*> all = buttons();
    if (all.isEmpty()) return;
    // The style marks the focus only after a focus change by keyboard.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    all.first()->setFocus(Qt::TabFocusReason);
}

bool KeyboardToolbar::focusNextPrevChild(bool next)
{
    const QList<QWidget*> all = buttons();
    const qsizetype at = all.indexOf(focusWidget());
    // With the focus on none of these buttons there is no place to step from, so QToolBar decides.
    if (at < 0) return QToolBar::focusNextPrevChild(next);
    const qsizetype count = all.size();
    // Adding count - 1 steps back without a negative index: from button 0 of 5, (0 + 4) % 5 gives
    // 4, the last.
    all[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardToolbar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeTo) {
        m_escapeTo->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QToolBar::keyPressEvent(event);
}
