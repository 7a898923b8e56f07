#include "AboutText.h"
#include "Global.h"
#include "StandardStreams.h"
#include "StartSequence.h"
#include "Unit_Main.h"
#include "Unit_splash.h"
#include "WidgetPrompts.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (!openStandardStreams()) return 1;
    // Answered before any window exists, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        if (help || std::strcmp(argv[i], "--version") == 0) {
            std::fputs(qPrintable(help ? commandLineHelp() : versionLine() + QLatin1Char('\n')), stdout);
            return 0;
        }
    }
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
