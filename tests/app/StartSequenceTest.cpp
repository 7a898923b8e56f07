#include "Global.h"
#include "RecordingPrompts.h"
#include "SingleInstance.h"
#include "StartSequence.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"

#include <QTest>
#include <QTimer>
#include <memory>

class StartSequenceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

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
        bool splashVisibleDuringCreation = false;
        splash.shiftDown = [&] { return shift; };
        QTimer::singleShot(0, [&] { splashVisibleDuringCreation = splash.isVisible(); });
        auto window = startKivora(g, prompts, {}, splash);
        QCOMPARE(g.AdminMode, shift);
        QCOMPARE(window->title(), title);
        QVERIFY(!splash.isVisible());
        QVERIFY(!window->isVisible());
    }

    void secondCopyShowsTheMessageAndEndsTheLoop()
    {
        SingleInstance running;
        QVERIFY(running.acquire());
        Global g;
        RecordingPrompts prompts;
        TForm_Splash splash;
        splash.shiftDown = [] { return false; };
        auto window = startKivora(g, prompts, {}, splash);
        QCOMPARE(prompts.texts(), QStringList{"KIVORA is already running"});
        window->show();
        // The quit request posted by the window ends the message loop at once.
        QTimer guard;
        bool timedOut = false;
        guard.singleShot(5000, [&] {
            timedOut = true;
            QCoreApplication::exit(3);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    void aCrashedCopyDoesNotBlockTheNextStart()
    {
        // A lock file left by a process that no longer exists.
        SingleInstance probe;
        QFile stale(probe.lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nkivora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        Global g;
        RecordingPrompts prompts;
        TForm_Splash splash;
        splash.shiftDown = [] { return false; };
        auto window = startKivora(g, prompts, {}, splash);
        QVERIFY(prompts.boxes.isEmpty());
    }
};

QTEST_MAIN(StartSequenceTest)
#include "StartSequenceTest.moc"
