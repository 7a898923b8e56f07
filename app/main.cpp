#include "Global.h"
#include "StartSequence.h"
#include "Unit_Main.h"
#include "Unit_splash.h"
#include "WidgetPrompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kivora"));
    QApplication::setApplicationName(QStringLiteral("Kivora"));
    Global global;
    WidgetPrompts prompts;
    std::unique_ptr<TForm_Main> window;
    {
        TForm_Splash splash;
        window = startKivora(global, prompts, QApplication::arguments().mid(1), splash);
    }
    window->show();
    return app.exec();
}
