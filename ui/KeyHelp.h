#pragma once

#include <QDialog>

class TForm_Main;

// The small window behind F1: every toolbar button with its icon, hint, keys and what it
// does, then the window's other keys. It reads the buttons' own actions, so it always says
// what the hints and the bound keys say.
class KeyHelp : public QDialog
{
    Q_OBJECT
public:
    // Shows the window for main, or raises the one already open.
    static void showFor(TForm_Main& main);

private:
    explicit KeyHelp(TForm_Main& main);
};
