/*
 * Drives the preview window, TForm_VLC, through real libvlc playback of pictures served by a local
 * HttpTestServer. preview() builds a window that is not yet shown, so a test can attach spies and
 * shorten limits first; show() then sets off the picon fetch, and the stream follows it. Server,
 * prompts and the loaded library are shared by all tests, and init() resets the recorded state
 * before each one. The server answers from this thread's event loop, so waits must keep that loop
 * running. The last test uses VlcPlayer without the window.
 */
#include "Unit_vlc.h"
#include "EncodedImage.h"
#include "HeaderCaption.h"
#include "HeaderPanel.h"
#include "HttpTestServer.h"
#include "LibVlc.h"
#include "PictureBox.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "VideoArea.h"
#include "VlcPlayer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>

namespace {

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort()
{
    // No port number is given, so the system picks a free one; the listener closes when probe goes
    // out of scope on return, which leaves the port refusing connections.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

constexpr int kPlayBound = 20000; // generous: a loaded machine may start libvlc slowly

} // namespace

class PreviewWindowTest : public QObject
{
    Q_OBJECT

    TestEnvironment env;
    HttpTestServer server;
    // Filled by initTestCase and dereferenced by preview(). If loading fails, Qt Test runs none of
    // the test functions, so they don't meet the null pointer.
    const LibVlc* vlc = nullptr;
    RecordingPrompts prompts;

    std::unique_ptr<TForm_VLC> preview(bool admin, const QString& url, const QString& picon = {},
                                       QWidget* mainWindow = nullptr)
    {
        auto w = std::make_unique<TForm_VLC>(*vlc, admin, prompts, mainWindow);
        // The name, address and picon are plain fields that have to be set before show(), which
        // starts the work that reads them.
        w->IPTV_NAME = QStringLiteral("3-Rai 1");
        w->IPTV_URL = url;
        w->IPTV_PIC = picon;
        return w;
    }

private slots:
    void initTestCase()
    {
        vlc = LibVlc::load();
        QVERIFY2(vlc, "libvlc is needed for these tests (scripts/install-deps)");
        server.route("/frame.png", encodedImage(QSize(64, 48), Qt::darkGreen));
        server.route("/other.png", encodedImage(QSize(64, 48), Qt::darkBlue));
        // Size and colour differ from the frames, so a test can tell that the picon box holds this
        // very picture.
        server.route("/picon.png", encodedImage(QSize(40, 30), Qt::red));
        server.route("/silent.png", HttpTestServer::Response{200, {}, {}, true});
        // Two entries let a test prove that playback takes the first one and leaves the second
        // alone.
        server.route("/list.m3u", "#EXTM3U\n" + server.url("/frame.png").toUtf8() + "\n" +
                                      server.url("/other.png").toUtf8() + "\n");
    }
    void init()
    {
        prompts.clear();
        server.requests.clear();
        // The hooks capture locals of the test that set them by reference, so none may survive
        // into the next test.
        server.onRequest = nullptr;
    }
    // The override cursor belongs to the whole application; one left behind would spoil the cursor
    // checks of later tests.
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void layoutFollowsTheDesign()
    {
        // The window is measured without being shown, so no fetch or playback starts and the empty
        // address does not matter.
        auto w = preview(true, {});
        QCOMPARE(w->size(), QSize(468, 508));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(w->NxHp_Main->stripHeight(), 29);
        // The video area is placed relative to the window, while the two images below are placed
        // relative to NxPanel1.
        QCOMPARE(QRect(w->VLC->mapTo(w.get(), QPoint(0, 0)), w->VLC->size()), QRect(7, 157, 450, 346));
        QCOMPARE(QRect(w->NxIg_PIC->mapTo(w->NxPanel1, QPoint(0, 0)), w->NxIg_PIC->size()),
                 QRect(14, 9, 121, 107));
        QCOMPARE(QRect(w->NxImage1->mapTo(w->NxPanel1, QPoint(0, 0)), w->NxImage1->size()),
                 QRect(148, 9, 301, 107));
        QCOMPARE(w->NxPanel1->height(), 124);
        QCOMPARE(w->NxIg_PIC->picture(), TForm_VLC::defaultPicon());
        QVERIFY(!TForm_VLC::defaultPicon().isNull() && !TForm_VLC::banner().isNull());
        QCOMPARE(w->Timerpw->interval(), 10000);
        QVERIFY(!w->Timerpw->isActive());
    }

    void aPngPlaysWithItsPiconAndTheHourglassGoes()
    {
        auto w = preview(true, server.url("/frame.png"), server.url("/picon.png"));
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        // Starts as the arrow, so the later comparison fails if the picon was never requested or
        // no hourglass was up at that moment.
        Qt::CursorShape duringPicon = Qt::ArrowCursor;
        server.onRequest = [&](const QByteArray& path) {
            if (path == "/picon.png" && QGuiApplication::overrideCursor())
                duringPicon = QGuiApplication::overrideCursor()->shape();
        };
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(playing.count() >= 1, kPlayBound);
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(duringPicon, Qt::WaitCursor);
        QCOMPARE(w->NxIg_PIC->picture().size(), QSize(40, 30));
        QCOMPARE(w->NxIg_PIC->picture().pixelColor(5, 5), QColor(Qt::red));
        // The picon is fetched before the stream is opened; indexOf gives the first request for
        // each path.
        QVERIFY(server.requests.indexOf("/picon.png") < server.requests.indexOf("/frame.png"));
        QVERIFY(w->player().isPlaying());
        QVERIFY(prompts.boxes.isEmpty());
        QTest::mouseClick(w->NxImage2, Qt::LeftButton);
        // The click is handled synchronously, so the window must be hidden and the player stopped
        // by the time mouseClick returns.
        QVERIFY(!w->isVisible());
        QVERIFY(!w->player().isPlaying());
    }

    void aMissingPiconLeavesTheDefaultPicture()
    {
        auto w = preview(true, server.url("/frame.png"), server.url("/no-such-picon.png"));
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(playing.count() >= 1, kPlayBound);
        // A picon that fails must not hold up the stream, and the picture set at construction
        // stays in place.
        QCOMPARE(w->NxIg_PIC->picture(), TForm_VLC::defaultPicon());
        w->NxGl_ExitClick();
    }

    void aFailingStreamIsRestartedThreeTimesThenEnds_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:%1/stream").arg(closedPort());
        QTest::newRow("404") << server.url("/no-such-stream.ts");
        // libvlc itself would crash on these: they fail without reaching it.
        QTest::newRow("empty cell") << QString();
        QTest::newRow("missing local file") << QStringLiteral("/no/such/file.ts");
    }
    void aFailingStreamIsRestartedThreeTimesThenEnds()
    {
        QFETCH(QString, url);
        auto w = preview(true, url);
        // Runs after the window's own handler of each error.
        QList<qsizetype> boxesAfterEachError;
        // Slots run in the order they were connected, and the window connected its own while it
        // was built. The size recorded here therefore already includes a box opened for the same
        // error.
        connect(&w->player(), &VlcPlayer::encounteredError, this,
                [&] { boxesAfterEachError << prompts.boxes.size(); });
        QSignalSpy finished(w.get(), &QDialog::finished);
        w->show();
        // wait() sees only signals emitted after it begins, so even an address that never reaches
        // libvlc has to fail through the event loop and not inside show().
        QVERIFY(finished.wait(kPlayBound));
        // The first three errors restart the stream silently and the fourth opens the box, which
        // gives 0, 0, 0, 1; the retry counter stops at 3.
        QCOMPARE(boxesAfterEachError, (QList<qsizetype>{0, 0, 0, 1}));
        QCOMPARE(prompts.boxes, (QList<RecordingPrompts::Box>{{"error", "Error occours : please retry"}}));
        QCOMPARE(w->PlayRetryCount, 3);
        QVERIFY(!w->isVisible());
    }

    void titleAndTimeLimit_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("title");
        QTest::newRow("normal") << false << "3-Rai 1 (10 sec Preview)";
        QTest::newRow("admin") << true << "3-Rai 1";
    }
    void titleAndTimeLimit()
    {
        QFETCH(bool, admin);
        QFETCH(QString, title);
        // The picon's server never answers: the period starts only when its bound has passed.
        auto w = preview(admin, server.url("/frame.png"), server.url("/silent.png"));
        // The two bounds run one after the other: the picon is given up after 600 ms, and only
        // then do the 400 ms of preview begin.
        w->piconDownload().timeoutMs = 600;
        w->Timerpw->setInterval(400);
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        QElapsedTimer sincePicon;
        server.onRequest = [&](const QByteArray& path) {
            // The clock starts when the request arrives, a little after the fetch itself began.
            if (path == "/silent.png") sincePicon.start();
        };
        w->show();
        QTRY_COMPARE_WITH_TIMEOUT(w->title(), title, kPlayBound);
        // The timer is started only outside admin mode, and it is already running when the title
        // appears.
        QCOMPARE(w->Timerpw->isActive(), !admin);
        if (admin) {
            QTRY_VERIFY_WITH_TIMEOUT(playing.count() >= 1, kPlayBound);
            QVERIFY(w->isVisible());
            verifyCaptionInStrip(w->NxHp_Main, title);
            w->NxGl_ExitClick();
        } else {
            // Whether or not the stream has started by then.
            QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kPlayBound);
            // At least 950 ms must have passed: 600 for the picon and 400 for the period, less 50
            // of slack for the late clock and timer rounding. A period counted from show() would
            // end far sooner.
            QVERIFY2(sincePicon.elapsed() >= 600 + 400 - 50, "the preview ended before its period");
        }
        QVERIFY(!w->player().isPlaying());
    }

    // The window takes clicks while its picon is on its way: the close image ends the preview
    // at once, and nothing plays afterwards.
    void closingWhileThePiconComesEndsThePreviewWithoutPlaying()
    {
        // Declared before the preview, so it is still alive whenever the preview needs it,
        // including during destruction.
        QWidget mainWindow;
        mainWindow.show();
        auto w = preview(false, server.url("/frame.png"), server.url("/silent.png"), &mainWindow);
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        w->show();
        // The click must land while the fetch is waiting, so the test first makes sure that the
        // server has the request.
        QTRY_VERIFY(server.requests.contains("/silent.png"));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTest::mouseClick(w->NxImage2, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->piconDownload().fetching());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The fetch is left to end on its own, and no timer of the preview runs: nothing that
        // could still arrive starts the stream, even once the window is gone.
        QVERIFY(!w->Timerpw->isActive());
        // Gives queued events a chance to start the stream before the test concludes that nothing
        // played.
        QCoreApplication::processEvents();
        QCOMPARE(playing.count(), 0);
        w.reset();
        QVERIFY(!server.requests.contains("/frame.png"));
        QVERIFY(mainWindow.isVisible());
    }

    void theMainWindowIsHiddenWhileThePreviewKeepsPainting()
    {
        QWidget mainWindow;
        mainWindow.show();
        auto w = preview(true, server.url("/frame.png"), server.url("/picon.png"), &mainWindow);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow.isVisible(), kPlayBound);
        QVERIFY(w->isVisible());
        // What the screen shows, not what Qt would paint: the picon fetched after the main
        // window was hidden reaches the display.
        const QPoint picon = w->NxIg_PIC->mapToGlobal(w->NxIg_PIC->pictureRect().center());
        // Window 0 stands for the whole screen, and one pixel at the picon's centre is enough. The
        // check is repeated because the default picture is shown until the fetched one has been
        // painted.
        QTRY_COMPARE_WITH_TIMEOUT(
            w->screen()->grabWindow(0, picon.x(), picon.y(), 1, 1).toImage().pixelColor(0, 0),
            QColor(Qt::red), kPlayBound);
        w->NxGl_ExitClick();
    }

    void escapeDoesNotEndThePreview()
    {
        auto w = preview(true, server.url("/frame.png"));
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(playing.count() >= 1, kPlayBound);
        // QDialog rejects itself on Escape by default, so this holds only as long as the window
        // overrides that.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        w->close(); // as the window manager closes it
        QVERIFY(!w->isVisible());
        QVERIFY(!w->player().isPlaying());
    }

    void aPlayingPreviewCanBeDestroyedWithoutClosing()
    {
        auto w = preview(true, server.url("/frame.png"));
        QSignalSpy playing(&w->player(), &VlcPlayer::playing);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(playing.count() >= 1, kPlayBound);
        // There is nothing to compare afterwards: the test passes if destroying the window with a
        // running player neither crashes nor hangs.
        w.reset();
    }

    void aPlaylistGoesOnWithItsFirstSubItem()
    {
        auto w = preview(true, server.url("/list.m3u"));
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(server.hits("/frame.png") >= 1, kPlayBound);
        QTRY_VERIFY_WITH_TIMEOUT(w->player().isPlaying(), kPlayBound);
        // Checked once the first entry is playing, so a player that opened the whole list at once
        // would be caught.
        QCOMPARE(server.hits("/other.png"), 0);
        QVERIFY(server.requests.indexOf("/list.m3u") < server.requests.indexOf("/frame.png"));
        w->NxGl_ExitClick();
    }

    // The player alone, without the window's end-of-media handler: only the page wait can go
    // on with the sub-item. The list is served by this thread's event loop, so a wait that
    // held the thread would never see the page end.
    void aPageGoesOnWithItsFirstSubItemWhileTheThreadServesEvents()
    {
        VideoArea area;
        area.resize(160, 120);
        area.show();
        VlcPlayer player(*vlc);
        // The target window is set before playing, because libvlc would otherwise open a window of
        // its own for the video.
        player.setVideoWindow(area.videoWindow());
        const QString page = server.url("/list.m3u");
        // The authority includes the port, so it matches the test server's address and makes the
        // player treat the list as a site page.
        player.siteHosts = {QUrl(page).authority()};
        player.Play(page);
        // Play() must return without having gone on to the sub-item; that happens later, while the
        // loop below serves events.
        QCOMPARE(server.hits("/frame.png"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(server.hits("/frame.png") >= 1, kPlayBound);
        QVERIFY(server.requests.indexOf("/list.m3u") < server.requests.indexOf("/frame.png"));
        player.Stop();
        QVERIFY(!player.isPlaying());
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "Unit_vlcTest.moc"
