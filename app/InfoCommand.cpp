#include "InfoCommand.h"

#include "Unit_Main.h"
#include "Unit_splash.h"
#include "WindowMode.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>

InfoCommand::InfoCommand(TForm_Main& main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("InfoCommand"));
    connect(main.action(QStringLiteral("btninfo")), &QAction::triggered, this, &InfoCommand::btninfoClick);
}

void InfoCommand::btninfoClick()
{
    // Ends last, once the toolbar is back: what waited for the window runs then.
    const WindowMode::BusyScope busy(m_main.mode());
    const QPointer<TForm_Splash> splash = new TForm_Splash(&m_main);
    m_main.toolbar()->setEnabled(false);
    const auto restore = qScopeGuard([&] {
        delete splash.data();
        m_main.toolbar()->setEnabled(true);
    });
    if (prepareSplash) prepareSplash(*splash);
    splash->Splash(m_main.global());
}
