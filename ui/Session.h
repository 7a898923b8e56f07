#pragma once

#include <QString>
#include <functional>

class GridRows;
class GridSelection;
class ListDocument;
class ListHistory;
class Prompts;
class QWidget;
class ServiceFilter;
class ServiceList;
class WindowMode;
struct Global;

// What a command works with: the open list and its history, the boxes, the program's
// settings, the rows selected (through the filter) and what the window is doing. Commands
// get this, not the window, so each can be built and tested on its own parts.
struct Session
{
    ListDocument& document;
    ListHistory& history;
    Prompts& prompts;
    Global& settings;
    GridSelection& selection;
    ServiceFilter& filter;
    // The grid's rows, readied before a read replaces them.
    GridRows& gridRows;
    WindowMode& mode;
    // The parent of the boxes, menus and dialogs a command opens, and where they go.
    QWidget& window;
    // The status strip's text: the path of the list last opened or saved.
    std::function<void(const QString&)> showPath;

    ServiceList& services() const;
};
