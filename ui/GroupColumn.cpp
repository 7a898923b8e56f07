/*
 * Sets the group column's starting state and gives the grid's header a context menu that shows or
 * hides it. It overwrites the column's width and visibility, so it has to run before saved
 * settings are restored.
 */
#include "GroupColumn.h"

#include <QCoreApplication>

#include "ServiceList.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace GroupColumn {

void install(QTableView& grid)
{
    grid.setColumnHidden(ServiceList::ColGroup, true);
    grid.setColumnWidth(ServiceList::ColGroup, 120);
    QHeaderView* header = grid.horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, &grid, [&grid, header](const QPoint& at) {
        // Built anew for each request, so the tick shows the column's state at that moment.
        QMenu menu(header);
        QAction* shown = menu.addAction(QCoreApplication::translate("GroupColumn", "Group"));
        shown->setObjectName(QStringLiteral("actGroupColumn"));
        shown->setCheckable(true);
        shown->setChecked(!grid.isColumnHidden(ServiceList::ColGroup));
        // Connected after setChecked, so setting the first tick does not fire the handler.
        QObject::connect(shown, &QAction::toggled, &grid,
                         [&grid](bool on) { grid.setColumnHidden(ServiceList::ColGroup, !on); });
        // The actions put on the header (the Groups pane's) follow.
        menu.addActions(header->actions());
        menu.exec(header->mapToGlobal(at));
    });
}

} // namespace GroupColumn
