#pragma once

#include "PicShow.h"
#include "Unit_splash.h"

#include <chrono>

// Takes the waiting out of a splash run, so a test plays it in an instant.
inline void makeQuick(TForm_Splash& splash)
{
    splash.picShow()->delay = std::chrono::milliseconds(0);
    splash.turnPause = std::chrono::milliseconds(0);
}
