/*
 * Keeps a label in step with the list, its selection and its unsaved mark. Signals from the list,
 * the grid and the document lead to schedule, which queues one refresh on the event loop however
 * many arrive before it runs. refresh then reads the counts afresh, so no signal has to carry
 * them.
 */
#include "ListStatus.h"

#include "ListDocument.h"
#include "ServiceList.h"
#include "ShownCount.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

ListStatus::ListStatus(ListDocument& document, QTableView& grid, QWidget* parent)
    : QLabel(parent), m_document(document), m_grid(grid)
{
    setObjectName(QStringLiteral("ListStatus"));
    setContentsMargins(6, 0, 6, 0);
    const ServiceList& list = document.services();
    connect(&list, &QAbstractItemModel::rowsInserted, this, &ListStatus::schedule);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, &ListStatus::schedule);
    connect(&list, &QAbstractItemModel::modelReset, this, &ListStatus::schedule);
    // The grid needs its model before this runs: the connections go to the selection model and
    // model it has now.
    connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListStatus::schedule);
    connect(grid.model(), &QAbstractItemModel::modelReset, this, &ListStatus::schedule);
    connect(&document, &ListDocument::modifiedChanged, this, &ListStatus::schedule);
    refresh();
}

void ListStatus::schedule()
{
    // A selection of many rows changes in many steps: shown once they are over.
    if (std::exchange(m_scheduled, true)) return;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        refresh();
    });
}

void ListStatus::refresh()
{
    // Whole rows are selected, each block of them one range.
    qint64 selected = 0;
    // Only ranges that start at column 0 count, so a row split over several column ranges is not
    // counted twice. Rows 2 to 4 and row 7 give 3 + 1 = 4.
    for (const QItemSelectionRange& range : m_grid.selectionModel()->selection())
        if (range.left() == 0) selected += range.height();
    QString text =
        tr("%1 services, %2 selected")
            .arg(ShownCount::thousands(m_document.services().RowCount()), ShownCount::thousands(selected));
    if (m_document.ListModified()) text += tr(", unsaved");
    setText(text);
}
