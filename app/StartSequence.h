#pragma once

#include <QStringList>
#include <memory>

class InfoCommand;
class Prompts;
class TForm_Main;
class TForm_Splash;
struct Global;

// The program's start: a splash run (which samples Shift into AdminMode), then the main
// window's creation while the splash is still up, then the splash goes.
// Returns the main window, not yet shown; none when another copy runs, which was given the
// file of the arguments first.
std::unique_ptr<TForm_Main> startKivora(Global& global, Prompts& prompts, const QStringList& arguments,
                                        TForm_Splash& splash);

// Puts the Info command on main's Info button.
InfoCommand* attachInfoCommand(TForm_Main& main);
