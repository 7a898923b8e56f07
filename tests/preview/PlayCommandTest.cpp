#include "EncodedImage.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "HttpTestServer.h"
#include "ListBuilders.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_vlc.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Watches the preview window while the Play command runs it modally.
TForm_VLC* openPreview()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TForm_VLC*>(w)) return preview;
    return nullptr;
}

struct PreviewProbe
{
    QString title;
    int initialInterval = 0;
    bool mainHiddenWhilePlaying = false;
};

} // namespace

class PlayCommandTest : public QObject
{
    Q_OBJECT

    HttpTestServer server;

    // Presses Play on the third row, "Rai 1", of a main window that is on screen. act runs
    // on the preview window as soon as it exists, and again on every later tick; afterClose
    // runs once the command has ended, while the main window still exists.
    PreviewProbe play(bool admin, const QString& url, RecordingPrompts& prompts,
                      const std::function<void(TForm_VLC&, TForm_Main&)>& act,
                      const std::function<void()>& afterClose = {})
    {
        TestEnvironment env;
        Global g;
        g.AdminMode = admin;
        TForm_Main w(g, prompts, {});
        readServices(w.document(),
                     {{QStringLiteral("Rai 2"), QStringLiteral("http://127.0.0.1:1/a"), {}, false},
                      {QStringLiteral("Rai 3"), QStringLiteral("http://127.0.0.1:1/b"), {}, false},
                      {QStringLiteral("Rai 1"), url, server.url("/picon.png"), false}});
        w.services().setSelectedRow(2);
        w.show();
        PreviewProbe probe;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            TForm_VLC* preview = openPreview();
            if (!preview) return;
            if (!probe.initialInterval) probe.initialInterval = preview->Timerpw->interval();
            if (!preview->title().isEmpty()) {
                probe.title = preview->title();
                probe.mainHiddenWhilePlaying = !w.isVisible();
            }
            act(*preview, w);
        });
        tick.start(10);
        w.action(QStringLiteral("btnplay"))->trigger();
        tick.stop();
        if (afterClose) afterClose();
        // After any kind of end: the main window is back and the preview is gone.
        if (!w.isVisible() || openPreview() || QGuiApplication::overrideCursor())
            probe.title = QStringLiteral("the end left the main window hidden, a preview or the hourglass");
        return probe;
    }

private slots:
    void initTestCase()
    {
        const QByteArray bytes = encodedImage(QSize(64, 48), Qt::darkGreen);
        server.route("/frame.png", bytes);
        server.route("/picon.png", bytes);
    }

    void outsideAdminModeThePreviewEndsByItself()
    {
        RecordingPrompts prompts;
        const PreviewProbe probe =
            play(false, server.url("/frame.png"), prompts, [](TForm_VLC& preview, TForm_Main&) {
                // The seam: ten seconds in the program. Setting it restarts a running timer.
                if (preview.Timerpw->interval() != 300) preview.Timerpw->setInterval(300);
            });
        QCOMPARE(probe.initialInterval, 10000);
        QCOMPARE(probe.title, QStringLiteral("3-Rai 1 (10 sec Preview)"));
        QVERIFY(probe.mainHiddenWhilePlaying);
        QVERIFY(prompts.boxes.isEmpty());
    }

    void inAdminModeThePreviewPlaysUntilClosed()
    {
        RecordingPrompts prompts;
        const PreviewProbe probe =
            play(true, server.url("/frame.png"), prompts, [](TForm_VLC& preview, TForm_Main&) {
                if (!preview.title().isEmpty() && !QGuiApplication::overrideCursor()) {
                    QVERIFY(!preview.Timerpw->isActive());
                    preview.NxGl_ExitClick();
                }
            });
        QCOMPARE(probe.title, QStringLiteral("3-Rai 1"));
        QVERIFY(probe.mainHiddenWhilePlaying);
        QVERIFY(prompts.boxes.isEmpty());
    }

    void closingThePreviewDoesNotEndTheProgram()
    {
        // With the main window hidden, the preview is the only window on screen while it
        // closes; the program's loop must go on.
        RecordingPrompts prompts;
        QSignalSpy quitting(qApp, &QGuiApplication::lastWindowClosed);
        qsizetype quitsWhilePreviewing = -1;
        QTimer::singleShot(0, this, [&] {
            play(
                false, server.url("/frame.png"), prompts,
                [](TForm_VLC& preview, TForm_Main&) {
                    if (preview.Timerpw->interval() != 300) preview.Timerpw->setInterval(300);
                },
                [&] { quitsWhilePreviewing = quitting.count(); });
            QCoreApplication::exit(42);
        });
        QCOMPARE(QCoreApplication::exec(), 42);
        QCOMPARE(quitsWhilePreviewing, 0);
    }

    void theFourthStreamErrorEndsThePreview()
    {
        QTcpServer probePort;
        probePort.listen(QHostAddress::LocalHost);
        const QString closed = QStringLiteral("http://127.0.0.1:%1/live").arg(probePort.serverPort());
        probePort.close();
        RecordingPrompts prompts;
        const PreviewProbe probe = play(true, closed, prompts, [](TForm_VLC&, TForm_Main&) {});
        QCOMPARE(probe.title, QStringLiteral("3-Rai 1"));
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Error occours : please retry")});
    }
};

QTEST_MAIN(PlayCommandTest)
#include "PlayCommandTest.moc"
