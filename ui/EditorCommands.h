#pragma once

#include <QObject>

class EditCommands;
class EditPanel;
class FileCommands;
class FilterBar;
class ListCommands;
class QTableView;
class QToolBar;
struct Session;

// The file and editing commands of the main window with their edit panel: Edit on a
// double-click, and files dropped on the window opened. Their keys and buttons come from the
// action table.
class EditorCommands : public QObject
{
    Q_OBJECT
public:
    EditorCommands(Session& session, QToolBar& toolbar, QTableView& grid, FilterBar& filterBar);

    FileCommands& files() { return *m_files; }
    EditCommands& edits() { return *m_edits; }
    ListCommands& lists() { return *m_lists; }
    EditPanel& panel() { return *m_panel; }

private:
    FileCommands* m_files;
    EditPanel* m_panel;
    EditCommands* m_edits;
    ListCommands* m_lists;
};
