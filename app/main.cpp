#include "AboutText.h"
#include "DisplayFailure.h"
#include "Global.h"
#include "Language.h"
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
            const QByteArray text =
                (help ? commandLineHelp() : versionLine() + QLatin1Char('\n')).toLocal8Bit();
            // A full disk or a closed pipe is a failure a script must see.
            const bool written = std::fputs(text.constData(), stdout) >= 0 && std::fflush(stdout) == 0;
            return written ? 0 : 1;
        }
    }
    DisplayFailure displayFailure;
    QApplication app(argc, argv);
    displayFailure.release();
    QApplication::setOrganizationName(QStringLiteral("Kivora"));
    QApplication::setApplicationName(QStringLiteral("Kivora"));
    QStringList arguments = QApplication::arguments().mid(1);
    const std::optional<QString> language = Language::take(arguments);
    if (!language) {
        std::fputs("error: --lang needs a language code, such as de\n", stderr);
        return 2;
    }
    Language::install(*language);
    Global global;
    WidgetPrompts prompts;
    std::unique_ptr<TForm_Main> window;
    {
        TForm_Splash splash;
        window = startKivora(global, prompts, arguments, splash);
    }
    if (!window) return 0; // handed over to the copy that runs
    window->show();
    return app.exec();
}
