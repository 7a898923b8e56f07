#pragma once

#include <QLabel>

class ListDocument;
class QTableView;

// The status strip's right side: how many services the list holds, how many are selected,
// and a mark while the list has changes no save has written.
class ListStatus : public QLabel
{
    Q_OBJECT
public:
    ListStatus(ListDocument& document, QTableView& grid, QWidget* parent);

private:
    void schedule();
    void refresh();

    ListDocument& m_document;
    QTableView& m_grid;
    bool m_scheduled = false;
};
