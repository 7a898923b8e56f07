/*
 * Runs startKivora with a splash whose waiting is taken out, and checks what the start leaves
 * behind: the admin flag in Global, the returned window or its absence, and the boxes that the
 * prompts recorded. Each test declares its Global, prompts and splash before the window, so the
 * window is destroyed first and they outlive it. Shift is a function set on the splash, so no real
 * key is read.
 */
#include "StartSequence.h"
#include "Global.h"
#include "InfoCommand.h"
#include "QuickSplash.h"
#include "RecordingPrompts.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <memory>

// Notes whether the splash was up when an error box came.
struct SplashWatchingPrompts : RecordingPrompts
{
    // The splash is held by reference and must be declared before these prompts. In the
    // initialiser the inner name is the parameter, the outer one the member.
    explicit SplashWatchingPrompts(const TForm_Splash& splash) : splash(splash) {}
    void error(const QString& text) override
    {
        // Sampled at the moment of the box, since the splash is already hidden again once
        // startKivora returns. A second error would overwrite the value.
        splashVisible = splash.isVisible();
        RecordingPrompts::error(text);
    }
    const TForm_Splash& splash;
    // Also stays false when no error came at all, so a test that expects false has to check the
    // recorded box as well.
    bool splashVisible = false;
};

class StartSequenceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // The start sequence with the splash's waiting taken out and Shift as given.
    static std::unique_ptr<TForm_Main> quickStart(Global& g, RecordingPrompts& prompts, TForm_Splash& splash,
                                                  bool shift = false)
    {
        makeQuick(splash);
        // Shift is captured by value because the function stays in the splash after quickStart has
        // returned.
        splash.shiftDown = [shift] { return shift; };
        return startKivora(g, prompts, {}, splash);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }

    void shiftAtTheSplashSetsAdminModeBeforeTheWindowIsCreated_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("title");
        QTest::newRow("no shift") << false << "Kivora 2.2 Pellune";
        QTest::newRow("shift") << true << "Kivora 2.2 Pellune [Admin mode]";
    }
    void shiftAtTheSplashSetsAdminModeBeforeTheWindowIsCreated()
    {
        QFETCH(bool, shift);
        QFETCH(QString, title);
        Global g;
        RecordingPrompts prompts;
        TForm_Splash splash;
        auto window = quickStart(g, prompts, splash, shift);
        QCOMPARE(g.AdminMode, shift);
        QCOMPARE(window->title(), title);
        QVERIFY(!splash.isVisible());
        QVERIFY(!window->isVisible());
    }

    void boxesOfTheWindowCreationAppearWhileTheSplashIsUp()
    {
        // An error box raised by FormCreate (a missing command-line file).
        Global g;
        TForm_Splash splash;
        SplashWatchingPrompts prompts(splash);
        makeQuick(splash);
        splash.shiftDown = [] { return false; };
        auto window = startKivora(g, prompts, {env->config.filePath("missing.uiptv")}, splash);
        QCOMPARE(prompts.kinds(), QStringList{"error"});
        QVERIFY(prompts.splashVisible);
        QVERIFY(!splash.isVisible());
    }

    // The second copy says so before any splash and makes no window.
    void secondCopyShowsTheMessageWithoutASplash()
    {
        // Holds the lock until the end of the test. It is declared first and so released last,
        // after the second copy's objects are gone.
        SingleInstance running;
        QVERIFY(running.acquire());
        Global g;
        TForm_Splash splash;
        SplashWatchingPrompts prompts(splash);
        const auto window = quickStart(g, prompts, splash);
        QCOMPARE(prompts.texts(), QStringList{"KIVORA is already running"});
        QVERIFY(!prompts.splashVisible);
        QVERIFY(!window);
    }

    void aCrashedCopyDoesNotBlockTheNextStart()
    {
        // A lock file left by a process that no longer exists.
        SingleInstance probe;
        // The probe only supplies the path and never acquires the lock, so the file on disk is
        // exactly the one written here.
        QFile stale(probe.lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nkivora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        Global g;
        RecordingPrompts prompts;
        TForm_Splash splash;
        auto window = quickStart(g, prompts, splash);
        // A refused start would have left the "already running" box here.
        QVERIFY(prompts.boxes.isEmpty());
    }

    void theInfoButtonReplaysTheSplash()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Splash splash;
        auto window = quickStart(g, prompts, splash);
        auto* info = window->findChild<InfoCommand*>();
        QVERIFY(info);
        // The hook receives the new splash before it runs. The first start had Shift up, so
        // AdminMode can only become true through this replay.
        info->prepareSplash = [](TForm_Splash& replay) {
            makeQuick(replay);
            replay.shiftDown = [] { return true; };
        };
        window->action(QStringLiteral("btninfo"))->trigger();
        QVERIFY(g.AdminMode);
    }
};

QTEST_MAIN(StartSequenceTest)
#include "StartSequenceTest.moc"
