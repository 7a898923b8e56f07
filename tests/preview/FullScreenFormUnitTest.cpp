/*
 * Tests the full-screen view that opens on a double click in an admin preview, using the real
 * libvlc and a still picture from a local HTTP server. playingPreview() builds a preview and waits
 * until it plays. The view is modal, so a test starts a timer first and lets it inspect and end
 * the view from inside its event loop. The cases check which monitor is chosen, which keys end the
 * view, and that the video returns to its place without being restarted.
 */
#include "FullScreenFormUnit.h"
#include "EncodedImage.h"
#include "HttpTestServer.h"
#include "LibVlc.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_vlc.h"
#include "VideoArea.h"
#include "VlcPlayer.h"

#include <QBuffer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

namespace {
// Milliseconds; an upper bound for waiting on libvlc or an outside process, not a fixed delay.
constexpr int kPlayBound = 20000;
}

class FullScreenTest : public QObject
{
    Q_OBJECT

    TestEnvironment env;
    HttpTestServer server;
    const LibVlc* vlc = nullptr;
    // Shared by the cases and emptied by init() before each of them, so exact comparisons of the
    // boxes do not depend on earlier cases.
    RecordingPrompts prompts;

    // A preview playing a still picture, with its playing events counted.
    std::unique_ptr<TForm_VLC> playingPreview(bool admin, std::unique_ptr<QSignalSpy>& playing)
    {
        auto w = std::make_unique<TForm_VLC>(*vlc, admin, prompts, nullptr);
        w->IPTV_NAME = QStringLiteral("1-Test");
        w->IPTV_URL = server.url("/frame.png");
        // Made before show(), so that the first playing signal cannot be missed.
        playing = std::make_unique<QSignalSpy>(&w->player(), &VlcPlayer::playing);
        w->show();
        // On a timeout the preview is destroyed and null is returned; callers check this before
        // touching it. The loop keeps running while it waits, which playback needs to report back.
        if (!QTest::qWaitFor([&] { return playing->count() >= 1; }, kPlayBound)) return nullptr;
        return w;
    }

private slots:
    void initTestCase()
    {
        vlc = LibVlc::load();
        QVERIFY2(vlc, "libvlc is needed for these tests (scripts/install-deps)");
        server.route("/frame.png", encodedImage(QSize(64, 48), Qt::darkCyan));
    }
    void init() { prompts.clear(); }

    void monitorFor_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("monitor");
        // Two monitors side by side: 1280 x 1024, then 1920 x 1080 to its right.
        QTest::newRow("wholly on the second") << QRect(1500, 100, 468, 508) << 1;
        QTest::newRow("wholly on the first") << QRect(100, 100, 468, 508) << 0;
        // The window spans x from 1000 to 1467: 280 columns lie on the first monitor and 188 on
        // the second. Moved to 1100 in the next row, it has 180 and 288, so the choice flips.
        QTest::newRow("mostly on the first") << QRect(1000, 100, 468, 508) << 0;
        QTest::newRow("mostly on the second") << QRect(1100, 100, 468, 508) << 1;
        // This row and the next overlap neither monitor, yet a valid index must come back.
        QTest::newRow("below the second only") << QRect(2000, 1200, 468, 508) << 1;
        QTest::newRow("left of the first") << QRect(-900, 0, 468, 508) << 0;
    }
    void monitorFor()
    {
        QFETCH(QRect, window);
        QFETCH(int, monitor);
        const QList<QRect> monitors{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        QCOMPARE(TFullScreenForm::monitorFor(monitors, window), monitor);
        // With no monitors there is no index to give, hence -1.
        QCOMPARE(TFullScreenForm::monitorFor({}, window), -1);
    }

    void outsideAdminModeADoubleClickDoesNothing()
    {
        std::unique_ptr<QSignalSpy> playing;
        auto w = playingPreview(false, playing);
        QVERIFY(w);
        QTest::mouseDClick(w->VLC, Qt::LeftButton);
        QVERIFY(prompts.boxes.isEmpty());
        QVERIFY(!w->findChild<TFullScreenForm*>());
        // The video widget still belongs to the preview, so it was not moved elsewhere.
        QCOMPARE(w->VLC->window(), w.get());
        w->NxGl_ExitClick();
    }

    void aRealDoubleClickOnThePlayingVideoIsCaught()
    {
        // libvlc takes the video's own mouse input too: the click must still reach the window.
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QVERIFY2(!xdotool.isEmpty(), "xdotool is needed for this test (scripts/install-deps)");
        std::unique_ptr<QSignalSpy> playing;
        auto w = playingPreview(true, playing);
        QVERIFY(w);
        bool shown = false;
        QTimer inside;
        // The double click opens a modal loop, which would keep the test from going on. This timer
        // fires inside that loop too, notes that the view is visible and ends it.
        connect(&inside, &QTimer::timeout, this, [&] {
            if (TFullScreenForm* form = w->fullScreenForm(); form && form->isVisible()) {
                shown = true;
                form->reject();
            }
        });
        inside.start(10);
        const QPoint centre = w->VLC->mapToGlobal(w->VLC->rect().center());
        QProcess click;
        // start() does not wait for the tool, so this thread stays free to handle the clicks it
        // sends. The two clicks come 80 ms apart, close enough to count as a double click.
        click.start(xdotool,
                    {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                     QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                     QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(shown, kPlayBound);
        QTRY_COMPARE_WITH_TIMEOUT(click.state(), QProcess::NotRunning, kPlayBound);
        QCOMPARE(click.exitCode(), 0);
        // One box and no more: the view was entered once.
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Press any key, to leave full screen mode")});
        w->NxGl_ExitClick();
    }

    void theFourthErrorEndsTheFullScreenViewBeforeItsBox()
    {
        // A box under an always-on-top window could not be seen.
        struct WatchingPrompts : RecordingPrompts
        {
            // Must be set before an error can arrive, because calling an empty std::function
            // throws.
            std::function<void()> beforeError;
            void error(const QString& text) override
            {
                // Runs before the box is recorded, to catch the state of the window at the moment
                // the user would see the box.
                beforeError();
                RecordingPrompts::error(text);
            }
        } watching;
        // Borrows a free port from the system. The number is read while the socket still listens,
        // and closing it then leaves an address that refuses connections, so playing fails
        // quickly.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        TForm_VLC w(*vlc, true, watching, nullptr);
        w.IPTV_NAME = QStringLiteral("1-Test");
        w.IPTV_URL = QStringLiteral("http://127.0.0.1:%1/live").arg(probe.serverPort());
        probe.close();
        // Starts as true so that the check below also fails if no error box ever came.
        bool fullScreenAtError = true;
        watching.beforeError = [&] {
            fullScreenAtError = w.fullScreenForm() && w.fullScreenForm()->isVisible();
        };
        w.show();
        QWindow* home = w.VLC->windowHandle()->parent();
        // The preview starts inside the full-screen view's loop, which its fourth error ends.
        QTest::mouseDClick(w.VLC, Qt::LeftButton);
        // The double click returned after the view had ended, so the boxes can be compared at
        // once. Four errors must give a single error box.
        QCOMPARE(watching.texts(), (QStringList{QStringLiteral("Press any key, to leave full screen mode"),
                                                QStringLiteral("Error occours : please retry")}));
        QVERIFY(!fullScreenAtError);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.VLC->windowHandle()->parent(), home);
    }

    void theVideoMovesOverTheMonitorAndBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void theVideoMovesOverTheMonitorAndBack()
    {
        QFETCH(int, key);
        std::unique_ptr<QSignalSpy> playing;
        auto w = playingPreview(true, playing);
        QVERIFY(w);
        // The native window, its parent and both counters are noted before the switch, and
        // compared again after the return.
        const WId surface = w->VLC->winId();
        QWindow* home = w->VLC->windowHandle()->parent();
        const qsizetype fetches = server.hits("/frame.png");
        const qsizetype plays = playing->count();
        const QRect monitor = TFullScreenForm::screenFor(w->frameGeometry())->geometry();

        // The full-screen view is modal: it is looked at, and ended, from inside its loop.
        struct Inside
        {
            QStringList boxes;
            QRect formGeometry;
            bool onTop = false, borderless = false, surfaceMoved = false;
            QRect surfaceGeometry;
            WId surface = 0;
            bool keptByPassiveKeys = true;
        };
        // Stays empty if the view never opened, which the first check after the loop reports.
        std::optional<Inside> seen;
        QTimer inside;
        connect(&inside, &QTimer::timeout, this, [&] {
            TFullScreenForm* form = w->fullScreenForm();
            // The timer keeps firing every 10 ms; once seen is set, later ticks do nothing and the
            // keys are sent a single time.
            if (!form || !form->isVisible() || seen) return;
            // The values follow the order of the fields in Inside; the last field keeps its
            // default and is updated below.
            seen = Inside{prompts.texts(),
                          form->geometry(),
                          form->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                          form->windowFlags().testFlag(Qt::FramelessWindowHint),
                          w->VLC->windowHandle()->parent() == form->windowHandle(),
                          w->VLC->windowHandle()->geometry(),
                          w->VLC->winId()};
            for (Qt::Key passive : {Qt::Key_Left, Qt::Key_F1, Qt::Key_Shift}) {
                QTest::keyClick(form, passive);
                // Accumulated over the three keys, so one that ends the view is not hidden by a
                // later one.
                seen->keptByPassiveKeys = seen->keptByPassiveKeys && form->isVisible();
            }
            QTest::keyClick(form, Qt::Key(key));
            if (form->isVisible()) form->reject(); // the key failed; end the view so the test can report it
        });
        inside.start(10);
        // Blocks until the view ends, so the timer has to be running before this line.
        QTest::mouseDClick(w->VLC, Qt::LeftButton);
        inside.stop();

        QVERIFY(seen);
        QCOMPARE(seen->boxes, QStringList{QStringLiteral("Press any key, to leave full screen mode")});
        QCOMPARE(seen->formGeometry, monitor);
        QVERIFY(seen->onTop && seen->borderless);
        QVERIFY(seen->surfaceMoved);
        // The position is relative to the form, now the parent, so it is (0, 0) wherever the
        // monitor lies on the desktop.
        QCOMPARE(seen->surfaceGeometry, QRect(QPoint(0, 0), monitor.size()));
        QCOMPARE(seen->surface, surface);
        QVERIFY2(seen->keptByPassiveKeys, "a key without a character ended the view");
        QVERIFY(!w->fullScreenForm());
        QVERIFY(!w->findChild<TFullScreenForm*>());
        QCOMPARE(w->VLC->window(), w.get());
        QCOMPARE(w->VLC->windowHandle()->parent(), home);
        // Back at its place in the preview, with its former size.
        QCOMPARE(QRect(w->VLC->mapTo(w.get(), QPoint(0, 0)), w->VLC->size()), QRect(7, 157, 450, 346));
        // A new id would mean that the native window had been recreated during the move, not just
        // given another parent.
        QCOMPARE(w->VLC->winId(), surface);
        // Not restarted: no second fetch of the stream, no second start.
        QCOMPARE(server.hits("/frame.png"), fetches);
        QCOMPARE(playing->count(), plays);
        QVERIFY(w->isVisible());
        w->NxGl_ExitClick();
    }
};

QTEST_MAIN(FullScreenTest)
#include "FullScreenFormUnitTest.moc"
