#include "FtpServer.h"
#include "Global.h"
#include "ManagedDesktop.h"
#include "QuickSplash.h"
#include "SingleInstance.h"
#include "StartSequence.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"
#include "Unit_waitmsg.h"
#include "WidgetPrompts.h"

#include <QAction>
#include <QTest>
#include <memory>

using ManagedDesktop::BoxWatch;

// Boxes shown while a window that stays on top is up, on a desktop run by a window manager:
// each must come above that window with the focus, so Enter answers it.
class BoxStackingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }

    void boxesOfTheStartComeAboveTheSplash_data()
    {
        QTest::addColumn<bool>("otherCopyRuns");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("unreadable file") << false << "missing.uiptv"
                                         << "";
        QTest::newRow("second copy") << true << ""
                                     << "KIVORA is already running";
    }
    void boxesOfTheStartComeAboveTheSplash()
    {
        QFETCH(bool, otherCopyRuns);
        QFETCH(QString, file);
        QFETCH(QString, text);
        SingleInstance other;
        if (otherCopyRuns) QVERIFY(other.acquire());
        Global g;
        WidgetPrompts prompts;
        TForm_Splash splash;
        makeQuick(splash);
        splash.shiftDown = [] { return false; };
        // A second copy shows its box before any splash, with nothing to come above.
        BoxWatch watch([&splash] { return splash.isVisible() ? &splash : nullptr; });
        const QStringList args = file.isEmpty() ? QStringList() : QStringList{env->config.filePath(file)};
        auto window = startKivora(g, prompts, args, splash);
        QCOMPARE(bool(window), !otherCopyRuns);
        QCOMPARE(watch.seen.size(), 1);
        if (!text.isEmpty()) QCOMPARE(watch.seen[0].text, text);
        QVERIFY(watch.seen[0].above);
        QVERIFY(watch.seen[0].focused);
        QVERIFY(watch.seen[0].closedByEnter);
    }

    void boxesOfADownloadComeAboveTheWaitWindow()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus");
        FtpServer server;
        QVERIFY(server.start());
        Global g;
        WidgetPrompts prompts;
        TForm_Main window(g, prompts, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        g.FtpHost = "127.0.0.1";
        g.FtpPort = server.portText();
        g.FtpUser = "kivora";
        g.FtpPassword = "wrong";
        BoxWatch watch([] { return Form_WaitMsg(); });
        window.action("btndownload")->trigger();
        // The command returns at once; the refusal arrives from the transfer's end.
        QTRY_COMPARE_WITH_TIMEOUT(watch.seen.size(), qsizetype(1), 30000);
        QCOMPARE(watch.seen[0].text, QStringLiteral("Error #530"));
        QVERIFY(watch.seen[0].above);
        QVERIFY(watch.seen[0].focused);
        QVERIFY(watch.seen[0].closedByEnter);
    }
};

QTEST_MAIN(BoxStackingTest)
#include "BoxStackingTest.moc"
