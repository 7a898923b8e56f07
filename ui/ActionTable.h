#pragma once

#include <QKeySequence>
#include <QList>
#include <span>

class CheckCommand;
class CommandActions;
class EditCommands;
class FileCommands;
class GroupCommands;
class ListCommands;
class TransferCommands;
class WindowCommands;

// The command objects the table's handlers call.
struct CommandSet
{
    FileCommands& files;
    EditCommands& edits;
    ListCommands& lists;
    TransferCommands& transfers;
    CheckCommand& check;
    WindowCommands& window;
    GroupCommands& groups;
    const CommandActions* actions = nullptr; // the actions built from the table, for F1
};

// Where an action is offered besides its keys.
enum class ActionPlace { Toolbar, ContextMenu, Window };

// One command of the main window: its button or menu item, its keys and what F1 says of it.
struct ActionEntry
{
    const char* name; // the action's object name
    const char* text; // the button's hint, the menu item's text
    int icon;         // ToolbarIcons index, -1 for none
    QList<QKeySequence> keys;
    const char* help;
    ActionPlace place;
    // On the toolbar the width of the gap before the button; in the context menu a separator
    // line before the item when above 0.
    int gapBefore;
    void (*handler)(CommandSet&);

    // text and help in the window's language.
    QString shownText() const;
    QString shownHelp() const;
};

// The toolbar left to right, then the grid's context menu top to bottom, then the keys that
// belong to the whole window; F1 lists them in this order.
std::span<const ActionEntry> actionTable();
