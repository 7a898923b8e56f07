/*
 * Runs the splash that the Info button starts and checks the main window during and after it. Each
 * test gets a new environment and main window from init(), hooks its probes into the splash
 * through prepareSplash, then starts the run by the btninfo action or by calling btninfoClick()
 * itself. The run is over when that call returns, so probes may write to locals of the test and
 * the checks can follow at once.
 */
#include "InfoCommand.h"
#include "Global.h"
#include "QuickSplash.h"
#include "RecordingPrompts.h"
#include "StartSequence.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <stdexcept>

// The Info button: a splash run over the main window with the toolbar shut off.
class InfoCommandTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    Global global;
    RecordingPrompts prompts;
    std::unique_ptr<TForm_Main> main;
    // Belongs with the current main window: whoever replaces main must attach again and store the
    // new pointer.
    InfoCommand* info = nullptr;

    // Whether the toolbar and every one of its buttons can be used.
    bool toolbarUsable() const
    {
        bool usable = main->toolbar()->isEnabled();
        // A child of a disabled toolbar reports itself disabled too; asking each button also
        // catches one that stayed off after the toolbar came back on.
        for (QAction* action : main->toolbar()->actions())
            if (QWidget* button = main->toolbar()->widgetForAction(action))
                usable = usable && button->isEnabled();
        return usable;
    }

    QList<TForm_Splash*> splashes() const { return main->findChildren<TForm_Splash*>(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        global = Global();
        main = std::make_unique<TForm_Main>(global, prompts, QStringList());
        info = attachInfoCommand(*main);
    }
    // Drops the window before the next init() replaces the environment it was built in.
    void cleanup() { main.reset(); }

    void theToolbarIsOffDuringTheRunAndOnAfterIt()
    {
        QList<bool> usableDuringRun;
        info->prepareSplash = [&](TForm_Splash& splash) {
            makeQuick(splash);
            QTimer::singleShot(0, this, [&] { usableDuringRun.append(toolbarUsable()); }); // between steps
            const auto draw = splash.randomStyle;
            // Wraps the drawing function instead of replacing it, so the effects are still drawn
            // as usual. The previous function is captured by value because draw is gone once
            // prepareSplash returns.
            splash.randomStyle = [&, draw] {
                usableDuringRun.append(toolbarUsable()); // at the start and at the turn
                return draw();
            };
        };
        QVERIFY(toolbarUsable());
        main->action(QStringLiteral("btninfo"))->trigger();
        // Two draws, one at the start and one at the turn, plus the single zero timer make three
        // samples.
        QCOMPARE(usableDuringRun, QList<bool>({false, false, false}));
        QVERIFY(toolbarUsable());
        QVERIFY(splashes().isEmpty());
    }

    void aFailedRunStillFreesTheSplashAndEnablesTheToolbar()
    {
        info->prepareSplash = [](TForm_Splash& splash) {
            makeQuick(splash);
            splash.randomStyle = []() -> int { throw std::runtime_error("no effect"); };
        };
        // Called directly, not through the action: Qt does not support exceptions that travel
        // through its signal delivery.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, info->btninfoClick());
        QVERIFY(toolbarUsable());
        QVERIFY(splashes().isEmpty());
    }

    void shiftIsSampledAgainButTheTitleStays_data()
    {
        QTest::addColumn<bool>("adminAtStart");
        QTest::addColumn<bool>("shift");
        QTest::newRow("turned on") << false << true;
        QTest::newRow("turned off") << true << false;
    }
    void shiftIsSampledAgainButTheTitleStays()
    {
        QFETCH(bool, adminAtStart);
        QFETCH(bool, shift);
        global.AdminMode = adminAtStart;
        // The window from init() was built with a default Global, so a new one is needed to start
        // in this row's mode.
        main = std::make_unique<TForm_Main>(global, prompts, QStringList());
        const QString title = main->title();
        info = attachInfoCommand(*main);
        info->prepareSplash = [&](TForm_Splash& splash) {
            makeQuick(splash);
            splash.shiftDown = [&] { return shift; };
        };
        main->action(QStringLiteral("btninfo"))->trigger();
        QCOMPARE(global.AdminMode, shift);
        QCOMPARE(main->title(), title);
    }

    void theSplashIsShownCentredOverTheMainWindow()
    {
        main->move(37, 21); // away from the screen's centre
        QPoint shownAt;
        QWidget* owner = nullptr;
        info->prepareSplash = [&](TForm_Splash& splash) {
            makeQuick(splash);
            splash.randomStyle = [&] {
                shownAt = splash.pos();
                owner = splash.parentWidget();
                return 1;
            };
        };
        main->action(QStringLiteral("btninfo"))->trigger();
        QCOMPARE(owner, main.get());
        // The main window is 729x507 and the splash 381x239, so the offsets are 174 and 134 and
        // the splash belongs at (211, 155).
        QCOMPARE(shownAt, QPoint(37 + (729 - 381) / 2, 21 + (507 - 239) / 2));
    }
};

QTEST_MAIN(InfoCommandTest)
#include "InfoCommandTest.moc"
