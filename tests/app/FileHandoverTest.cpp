#include "Global.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ManagedDesktop.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "UnsavedChange.h"
#include "VeltaFile.h"
#include "WindowMode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

// A second start of the real program with a file, while this test's window holds the name:
// the file reaches the running window, which comes to the front, and the second copy ends
// without a box (a box would hold it until the test gives up on it) and without a window of
// its own, splash included.
class FileHandoverTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir files;

    // Runs the program as the file manager would, on this desktop, from another folder, with a
    // relative path, until it ends; true when it ended well and no window of its own was managed
    // meanwhile.
    static bool runSecondCopy(const QString& dir, const QString& argument, const QString& configHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.remove("QT_QPA_PLATFORM");
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.setWorkingDirectory(dir);
        const QList<WId> before = ManagedDesktop::windowIds("_NET_CLIENT_LIST");
        copy.start(QStringLiteral(KIVORA_PROGRAM), {argument});
        if (!copy.waitForStarted()) return false;
        bool windowShown = false;
        // Our own window answers the hand-over from this event loop, so it keeps running.
        const bool ended = QTest::qWaitFor(
            [&] {
                for (WId id : ManagedDesktop::windowIds("_NET_CLIENT_LIST"))
                    windowShown = windowShown || !before.contains(id);
                return copy.state() == QProcess::NotRunning;
            },
            30000);
        if (!ended) copy.kill();
        return ended && !windowShown && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
    }

    // A playlist of n entries named "Service 1" ...
    static QString writeNumberedPlaylist(const QString& path, int n)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#EXTM3U\n");
        for (int i = 1; i <= n; ++i)
            file.write(QStringLiteral("#EXTINF:-1,Service %1\nhttp://host/%1\n").arg(i).toUtf8());
        return path;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }

    void aSecondStartHandsItsFileToTheRunningWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("rows");
        QTest::newRow("unchanged list") << "Handed Over.UIPTV" << false << QList<bool>{} << 4;
        QTest::newRow("changed list, No") << "Handed Over.UIPTV" << true << QList<bool>{false} << 1;
        QTest::newRow("changed list, Yes") << "Handed Over.UIPTV" << true << QList<bool>{true} << 4;
        QTest::newRow("playlist") << "Handed Over.M3U8" << false << QList<bool>{} << 4;
    }
    void aSecondStartHandsItsFileToTheRunningWindow()
    {
        QFETCH(QString, file);
        QFETCH(bool, modified);
        QFETCH(QList<bool>, answers);
        QFETCH(int, rows);
        Global g;
        RecordingPrompts prompts;
        prompts.confirmAnswers = answers;
        TForm_Main w(g, prompts, {});
        readNumbered(w.document(), 1);
        if (modified) makeUnsavedChange(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget other;
        other.resize(800, 600);
        other.show();
        QVERIFY(QTest::qWaitFor([&] { return ManagedDesktop::isAbove(&other, &w); }, 5000));

        const QString path = file.endsWith(".UIPTV") ? writeNumberedVelta(files.filePath(file), 4)
                                                     : writeNumberedPlaylist(files.filePath(file), 4);
        QVERIFY(runSecondCopy(files.path(), file, env->config.path()));

        QTRY_COMPARE_WITH_TIMEOUT(prompts.boxes.size(), modified ? (rows == 4 ? 2 : 1) : 1, 5000);
        if (modified)
            QCOMPARE(prompts.boxes[0],
                     (RecordingPrompts::Box{"confirm", "Current services will be loose, proceed anyway ? "}));
        QCOMPARE(w.services().RowCount(), rows);
        if (rows == 4) {
            QCOMPARE(prompts.boxes.last().text, QStringLiteral("Service added   : 4\r\nService updated : 0"));
            QCOMPARE(w.statusText(), QDir::toNativeSeparators(path));
        }
        QVERIFY(QTest::qWaitFor([&] { return ManagedDesktop::isAbove(&w, &other); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return ManagedDesktop::hasFocus(&w); }, 5000));
    }

    // The edit panel holds the window: the file waits, the status strip says so, and the file
    // opens once the panel is closed.
    void aFileHandedOverWhileTheEditPanelIsOpenWaits()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        readNumbered(w.document(), 1);
        w.services().setSelectedRow(0);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grid()->setFocus();
        QTest::keyClick(w.grid(), Qt::Key_F2);
        QVERIFY(QTest::qWaitFor([&] { return w.mode().mode() == WindowMode::Mode::Editing; }, 5000));
        const QString path = writeNumberedVelta(files.filePath("waits.uiptv"), 4);
        const QString shown = w.statusText();
        QVERIFY(runSecondCopy(files.path(), "waits.uiptv", env->config.path()));
        QTRY_COMPARE_WITH_TIMEOUT(w.statusText(), "Waiting to open " + QDir::toNativeSeparators(path), 5000);
        QCOMPARE(w.services().RowCount(), 1);
        auto* cancel = w.findChild<QPushButton*>("NxBu_IPTV_cancel");
        QVERIFY(cancel);
        prompts.confirmAnswers = {true}; // leave the edit
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.services().RowCount(), 4, 5000);
        QCOMPARE(w.statusText(), QDir::toNativeSeparators(path));
        QVERIFY(shown != w.statusText());
    }
};

QTEST_MAIN(FileHandoverTest)
#include "FileHandoverTest.moc"
