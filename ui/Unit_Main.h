#pragma once

#include "KeyboardToolbar.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class CheckCommand;
class CommandActions;
class EditorCommands;
class GridRows;
class GridSelection;
class FilterBar;
class GroupCommands;
class GroupsPane;
class QSplitter;
class ListHistory;
class OverlayLayout;
class ServiceFilter;
class HeaderPanel;
class ListDocument;
class Prompts;
class QAction;
class QLabel;
class QTableView;
class QToolBar;
class ServiceList;
class TransferCommands;
class WindowCommands;
class WindowMode;
struct Global;
struct Session;

// The main window: header strip, toolbar, service grid and status strip.
class TForm_Main : public QWidget
{
    Q_OBJECT
public:
    // Creation runs FormCreate to its end, command-line file included.
    TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments);
    // With the program's single-instance name, which the start has taken already.
    TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments,
               std::unique_ptr<class SingleInstance> instance);
    ~TForm_Main() override;

    static QString baseTitle() { return QStringLiteral("Kivora 2.2 Pellune"); }

    Global& global() { return m_global; }
    Prompts& prompts() { return m_prompts; }
    ListDocument& document() { return *m_document; }
    ServiceList& services();
    QTableView* grid() const { return m_grid; }
    QToolBar* toolbar() const { return m_toolbar; }
    HeaderPanel* header() const { return m_header; }
    QString title() const;
    QString statusText() const;
    void setStatusText(const QString& text);
    // An action of the action table by its name ("btnopen" ... "ToolButton6", "actUndo" ...).
    QAction* action(const QString& name) const;
    // What the window's commands work with.
    Session& session() const { return *m_session; }
    // The command-line path as the parameters give it: joined by single blanks.
    static QString commandLinePath(const QStringList& arguments);
    // That path when it names a list file of a format the program reads (by its extension, in
    // any letter case), else an empty text.
    static QString commandLineList(const QStringList& arguments);
    // The file and editing commands with their edit panel.
    EditorCommands& commands() const { return *m_commands; }
    ListHistory& history() const { return *m_history; }
    ServiceFilter& filter() const { return *m_filter; }
    FilterBar* filterBar() const { return m_filterBar; }
    WindowMode& mode() const { return *m_mode; }
    WindowCommands& windowCommands() const { return *m_windowCommands; }
    GroupsPane* groupsPane() const { return m_groupsPane; }
    GroupCommands& groupCommands() const { return *m_groupCommands; }
    // The status strip's right side: counts and the unsaved mark.
    QString countsText() const;

    GridSelection& selection() const { return *m_selection; }
    std::vector<int> selectedRows() const;
    int actedRow() const;

protected:
    // Closed by any means with a modified list, the window asks the Exit question first.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void VerifyParameters();
    void buildToolbar();
    void buildGrid();
    void restorePane();
    void savePane();

    Global& m_global;
    Prompts& m_prompts;
    QStringList m_arguments;
    ListDocument* m_document;
    ServiceList* m_services;
    ServiceFilter* m_filter;
    ListHistory* m_history;
    WindowMode* m_mode;
    FilterBar* m_filterBar;
    GridSelection* m_selection;
    GridRows* m_rows;
    std::unique_ptr<Session> m_session;
    HeaderPanel* m_header;
    KeyboardToolbar* m_toolbar;
    QTableView* m_grid;
    OverlayLayout* m_gridLayout;
    QLabel* m_status;
    QLabel* m_counts;
    QSplitter* m_split;
    GroupsPane* m_groupsPane;
    GroupCommands* m_groupCommands;
    EditorCommands* m_commands;
    TransferCommands* m_transfers;
    WindowCommands* m_windowCommands;
    CommandActions* m_actions;
    std::unique_ptr<class QSettings> m_settings; // kept open while the window lives
    std::unique_ptr<class SingleInstance> m_instance;
    CheckCommand* m_check; // "Check streams"; its results end with the next read or save
};
