#pragma once

#include <QLineEdit>

// A single-line edit whose typing limit binds only what the user types or pastes: text the
// program loads is shown whole even when it is longer, and the user can still shorten it.
// A paste that would pass the limit is cut to the room left, between whole characters.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    LimitedLineEdit(int limit, QWidget* parent = nullptr);

    void load(const QString& text);
    int limit() const { return m_limit; }

private:
    class Limiter;
    friend class Limiter;

    int m_limit;
    qsizetype m_lengthBefore = 0; // the text's length before the change being validated
    bool m_loading = false;
};
