#pragma once

#include "Global.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"

// A main window of its own, shown, with the keyboard.
struct ShownWindow
{
    ShownWindow() { w.show(); }
    TestEnvironment env;
    Global g;
    RecordingPrompts prompts;
    TForm_Main w{g, prompts, {}};
};
