#pragma once

#include <QDialog>

class CommandActions;

// The small window behind F1: every toolbar button with its icon, hint, keys and what it
// does, then the window's other keys. It reads the actions made from the action table, so it
// always says what the hints and the bound keys say.
class KeyHelp : public QDialog
{
    Q_OBJECT
public:
    // Shows the window over parent, or raises the one already open.
    static void showFor(QWidget& parent, const CommandActions& actions);

private:
    KeyHelp(QWidget& parent, const CommandActions& actions);
};
