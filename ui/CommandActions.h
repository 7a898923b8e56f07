#pragma once

#include "ActionTable.h"

#include <QObject>
#include <vector>

class QAction;
class QToolBar;
class QWidget;

// The main window's actions, made from the action table: the toolbar's buttons with their
// hints, the grid's context menu, and the keys of the window. F1 reads them back from here.
class CommandActions : public QObject
{
    Q_OBJECT
public:
    struct Built
    {
        const ActionEntry* entry;
        QAction* action;
    };

    CommandActions(CommandSet commands, QToolBar& toolbar, QWidget& menuOwner, QWidget& window);

    // An action by its name ("btnopen", "actUndo" ...); null for a name not in the table.
    QAction* action(const QString& name) const;
    // In the table's order.
    const std::vector<Built>& built() const { return m_built; }

private:
    QAction* addToToolbar(const ActionEntry& entry, QToolBar& toolbar);
    QAction* addToWidget(const ActionEntry& entry, QWidget& owner);

    CommandSet m_commands;
    std::vector<Built> m_built;
};
