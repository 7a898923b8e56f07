#include "StartSequence.h"

#include "FileHandover.h"
#include "InfoCommand.h"
#include "SingleInstance.h"
#include "Unit_Main.h"
#include "Unit_splash.h"
#include "WindowCommands.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QToolBar>

std::unique_ptr<TForm_Main> startKivora(Global& global, Prompts& prompts, const QStringList& arguments,
                                        TForm_Splash& splash)
{
    // A later copy hands its file over before it shows anything, splash included; the name
    // taken stays with the window.
    auto instance = std::make_unique<SingleInstance>();
    if (!instance->acquire()) {
        FileHandover::giveToRunningCopy(*instance, prompts, TForm_Main::commandLineList(arguments));
        return nullptr;
    }
    // Every window of the program carries it, for the taskbar and the window switcher.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/window-icon.png")));
    splash.Splash(global);
    auto main = std::make_unique<TForm_Main>(global, prompts, arguments, std::move(instance));
    attachInfoCommand(*main);
    splash.hide();
    return main;
}

InfoCommand* attachInfoCommand(TForm_Main& main)
{
    auto* info = new InfoCommand(main.session(), *main.toolbar());
    main.windowCommands().setInfoCommand([info = QPointer<InfoCommand>(info)] {
        if (info) info->btninfoClick();
    });
    return info;
}
