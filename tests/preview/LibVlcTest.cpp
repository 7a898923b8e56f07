/*
 * Tests how libvlc is found, version-checked and loaded, and what Play does with and without it.
 * The environment variable KIVORA_LIBVLC steers load() to unusable libraries first, then is
 * removed so that the system's own library loads. playOnEmptyList() presses Play on a fresh main
 * window and returns its boxes, which tells a missing library from an empty list.
 */
#include "LibVlc.h"
#include "Global.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_vlc.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// The order of the cases matters: the library is loaded once per process, so every
// failure comes before the one load that succeeds.
class LibVlcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir files;

    // Presses Play on a main window with an empty list; the boxes it showed.
    QStringList playOnEmptyList()
    {
        // Built anew for each call, so no state of the main window carries over from one case to
        // the next.
        TestEnvironment env;
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        w.action(QStringLiteral("btnplay"))->trigger();
        // The preview is modal: had one opened, the trigger would have returned only after it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TForm_VLC*>(top)) return {QStringLiteral("a preview window was left behind")};
        QStringList shown;
        for (const RecordingPrompts::Box& b : prompts.boxes)
            shown << b.kind + QLatin1Char(':') + b.text;
        return shown;
    }

private slots:
    void parseVersion_data()
    {
        // The number is major * 10000 + minor * 100 + patch: 3.0.24 gives 30024 and 0.9.10 gives
        // 910. Missing parts count as zero, so "4" gives 40000, and text after the number is
        // ignored.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("version");
        QTest::newRow("3.0") << QByteArray("3.0.24 Vetinari") << 30024;
        QTest::newRow("2.1 git") << QByteArray("2.1.0-git Rincewind") << 20100;
        QTest::newRow("1.0.0") << QByteArray("1.0.0") << 10000;
        QTest::newRow("0.9") << QByteArray("0.9.10 Grishenko") << 910;
        QTest::newRow("major only") << QByteArray("4") << 40000;
        QTest::newRow("no number") << QByteArray("Vetinari") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
    }
    void parseVersion()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, version);
        QCOMPARE(LibVlc::parseVersion(text.constData()), version);
        // Expected versions under 10000, including 0 for text without a number, must also compare
        // as older than 1.0.0.
        QVERIFY(LibVlc::parseVersion(text.constData()) < LibVlc::versionOf(1, 0, 0) || version >= 10000);
    }

    void anUnusableLibraryGivesTheNotInstalledBox_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("missing file") << files.filePath(QStringLiteral("no-such-libvlc.so"));
        QTest::newRow("not a library") << QStringLiteral(KIVORA_FIXTURES "/HttpTestServer.h");
        QTest::newRow("older than 1.0.0") << QStringLiteral(KIVORA_FAKE_OLD);
        QTest::newRow("an entry point missing") << QStringLiteral(KIVORA_FAKE_INCOMPLETE);
    }
    void anUnusableLibraryGivesTheNotInstalledBox()
    {
        QFETCH(QString, library);
        // Set before load(), and still in force when Play tries to load the library again.
        qputenv("KIVORA_LIBVLC", library.toUtf8());
        QVERIFY(!LibVlc::load());
        // Before the list test: an empty list gives the box too.
        QCOMPARE(playOnEmptyList(),
                 QStringList{QStringLiteral("error:VLC is not installed: preview not avaiable ")});
    }

    void theNextPlayTriesAgainAndLoadsOnce()
    {
        // A failed load must not be remembered, or this one would fail as well.
        qunsetenv("KIVORA_LIBVLC");
        const LibVlc* vlc = LibVlc::load();
        QVERIFY2(vlc, "the system's libvlc is needed for this test (scripts/install-deps)");
        QVERIFY(vlc->version >= LibVlc::versionOf(2, 1, 0));
        QVERIFY(vlc->libvlc_media_player_set_video_title_display);
        // The variable now names a missing file, so getting the same pointer proves that load()
        // did not open anything again.
        qputenv("KIVORA_LIBVLC", files.filePath(QStringLiteral("no-such-libvlc.so")).toUtf8());
        QCOMPARE(LibVlc::load(), vlc);
        qunsetenv("KIVORA_LIBVLC");
    }

    // Relies on the library loaded by the case before; now the empty list alone decides, and no
    // box appears.
    void withLibVlcAnEmptyListDoesNothing() { QCOMPARE(playOnEmptyList(), QStringList()); }
};

QTEST_MAIN(LibVlcTest)
#include "LibVlcTest.moc"
