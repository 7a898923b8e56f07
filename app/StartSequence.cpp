#include "StartSequence.h"

#include "InfoCommand.h"
#include "Unit_Main.h"
#include "Unit_splash.h"

#include <QApplication>
#include <QIcon>

std::unique_ptr<TForm_Main> startKivora(Global& global, Prompts& prompts, const QStringList& arguments,
                                        TForm_Splash& splash)
{
    // Every window of the program carries it, for the taskbar and the window switcher.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/window-icon.png")));
    splash.Splash(global);
    auto main = std::make_unique<TForm_Main>(global, prompts, arguments);
    new InfoCommand(*main);
    splash.hide();
    return main;
}
