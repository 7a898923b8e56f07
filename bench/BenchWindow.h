#pragma once

#include "EditorCommands.h"
#include "FileCommands.h"
#include "RecordingPrompts.h"
#include "ScriptedFileChooser.h"
#include "Unit_Main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

// The boxes as a user meets them: when the first information box (an Open's report) would
// appear, counted from clock's start; reportedAt back at -1 times the next one.
class TimedPrompts : public RecordingPrompts
{
public:
    void information(const QString& text) override
    {
        if (reportedAt < 0) reportedAt = clock.elapsed();
        RecordingPrompts::information(text);
    }
    QElapsedTimer clock;
    qint64 reportedAt = -1;
};

// The middle of the times (the upper of the two middle ones); -1 for none.
inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

// The main window shown and active, its file dialog scripted, as a user has it.
inline void showWindow(TForm_Main& window, ScriptedFileChooser& chooser)
{
    window.commands().files().setFileChooser(chooser);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) std::fprintf(stderr, "the window is not active\n");
    QCoreApplication::processEvents();
}
