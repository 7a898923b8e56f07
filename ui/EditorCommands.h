#pragma once

#include <QObject>

class EditCommands;
class EditPanel;
class FileCommands;
class ListCommands;
class TForm_Main;

// Puts the file and editing commands on the main window: the toolbar buttons with their
// keyboard shortcuts (shown in the hints), Edit on a double-click, and files dropped.
class EditorCommands : public QObject
{
    Q_OBJECT
public:
    explicit EditorCommands(TForm_Main& window);

    FileCommands& files() { return *m_files; }
    EditCommands& edits() { return *m_edits; }
    ListCommands& lists() { return *m_lists; }

private:
    void bindToolbar(TForm_Main& window);

    FileCommands* m_files;
    EditPanel* m_panel;
    EditCommands* m_edits;
    ListCommands* m_lists;
};
