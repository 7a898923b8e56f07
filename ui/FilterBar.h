#pragma once

#include <QWidget>

class QLineEdit;
class ServiceFilter;

// The filter bar between the grid and the status strip, shown only while in use: Ctrl+L
// opens it, typing filters as it goes, Enter goes to the grid with the filter kept, Esc (in
// the bar or in the grid) clears the filter and hides the bar, and so does a read that
// replaces the list (the window tells it).
class FilterBar : public QWidget
{
    Q_OBJECT
public:
    // Focus returns to focusAfter when the bar is dismissed.
    FilterBar(ServiceFilter& filter, QWidget* focusAfter, QWidget* parent);

    QLineEdit* edit() const { return m_edit; }

public slots:
    void open();
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ServiceFilter& m_filter;
    QWidget* m_focusAfter;
    QLineEdit* m_edit;
};
