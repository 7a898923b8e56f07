/*
 * Creates the file, edit and list commands with their edit panel and wires the grid's double-click
 * to Edit.
 */
#include "EditorCommands.h"

#include "EditCommands.h"
#include "EditPanel.h"
#include "FileCommands.h"
#include "FileDrop.h"
#include "ListCommands.h"
#include "Session.h"
#include "WindowMode.h"

#include <QTableView>
#include <QToolBar>

// Members are initialised in the order the header declares them: m_panel must stay ahead of
// m_edits, whose constructor takes *m_panel.
EditorCommands::EditorCommands(Session& session, QToolBar& toolbar, QTableView& grid, FilterBar& filterBar)
    : QObject(&session.window), m_files(new FileCommands(session)),
      m_panel(new EditPanel(session, toolbar, grid)), m_edits(new EditCommands(session, *m_panel)),
      m_lists(new ListCommands(session, grid, filterBar))
{
    new FileDrop(session.window, toolbar, *m_files);
    connect(&grid, &QAbstractItemView::doubleClicked, m_edits, [this, &session](const QModelIndex& index) {
        if (index.isValid() && session.mode.browsing()) m_edits->Butt_modClick();
    });
}
