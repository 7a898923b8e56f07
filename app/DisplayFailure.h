#pragma once

#include <QtGlobal>

// While it is held, a window system that cannot be reached (no DISPLAY, a display that is
// gone, no platform plugin) ends the process with one "error: " line and exit status 2,
// instead of Qt's lines of advice and an abort. Held around the application's construction.
class DisplayFailure
{
public:
    DisplayFailure();
    ~DisplayFailure();
    DisplayFailure(const DisplayFailure&) = delete;
    DisplayFailure& operator=(const DisplayFailure&) = delete;

    // Puts the earlier message handler back once the window system answered.
    void release();

private:
    QtMessageHandler m_previous;
    bool m_held = true;
};
