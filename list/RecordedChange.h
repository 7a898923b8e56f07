#pragma once

#include "ServiceList.h"

// A change of a list that an undo history records and can take back. What derives from it
// gets the key to the list's mutators: the window's history makes its steps from it, so the
// list names no class of the window.
class RecordedChange
{
protected:
    RecordedChange() = default;
    ~RecordedChange() = default;
    // What the list asks of whoever changes it.
    static ListKey key() { return ListKey(); }
};
