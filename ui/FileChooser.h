#pragma once

#include <QString>

// The open dialog's settings and what it remembers from one use to the next.
struct OpenDialog
{
    // Pairs of entry and pattern, as one text: "Name|*.ext|Name|*.ext".
    QString Filter;
    int FilterIndex = 1; // 1-based, the entry selected when the dialog opens
    QString FileName;    // the last chosen file, a full path; empty before the first choice
};

// The save dialog's settings; each save command sets the first three before every use.
struct SaveDialog
{
    QString FileName;   // proposed on opening; the chosen full path after a confirmed choice
    QString DefaultExt; // added, without the dot, when the user types a name without one
    QString Filter;     // "Name|*.ext"
    QString Folder;     // the folder of the last confirmed choice, where the next one starts
};

// The seam through which the commands pick files: the widgets implementation shows file
// dialogs, tests pick from a script.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // Shows the dialog; on a confirmed choice sets FileName and FilterIndex and returns true.
    // A cancel changes nothing.
    virtual bool execute(OpenDialog& dialog) = 0;
    // Shows the dialog, which asks before it replaces an existing file; on a confirmed
    // choice sets FileName (default extension added) and Folder, and returns true.
    virtual bool execute(SaveDialog& dialog) = 0;
};
