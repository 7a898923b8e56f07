#pragma once

#include <QToolBar>

// The toolbar as the keyboard reaches it, the way a menu bar is: Tab and Shift+Tab go round
// its buttons without leaving it, and Esc hands the focus back to where the work is.
class KeyboardToolbar : public QToolBar
{
    Q_OBJECT
public:
    using QToolBar::QToolBar;

    // Where Esc gives the focus.
    void setEscapeTarget(QWidget* target) { m_escapeTo = target; }

    // Puts the focus, with its mark, on the first button that takes it.
    void focusFirstButton();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QWidget*> buttons() const;

    QWidget* m_escapeTo = nullptr;
};
