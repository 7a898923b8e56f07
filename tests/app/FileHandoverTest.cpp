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

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

// A second start of the real program with a file, while this test's window holds the name:
// the file reaches the running window, which comes to the front, and the second copy ends
// without a box (a box would hold it until the test gives up on it).
class FileHandoverTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir files;

    // Starts the program as the file manager would, from another folder, with a relative path.
    static bool startSecondCopy(QProcess& copy, const QString& dir, const QString& argument,
                                const QString& configHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        copy.setProcessEnvironment(environment);
        copy.setWorkingDirectory(dir);
        copy.start(QStringLiteral(KIVORA_PROGRAM), {argument});
        return copy.waitForStarted();
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }

    void aSecondStartHandsItsFileToTheRunningWindow_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("rows");
        QTest::newRow("unchanged list") << false << QList<bool>{} << 4;
        QTest::newRow("changed list, No") << true << QList<bool>{false} << 1;
        QTest::newRow("changed list, Yes") << true << QList<bool>{true} << 4;
    }
    void aSecondStartHandsItsFileToTheRunningWindow()
    {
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

        const QString path = writeNumberedVelta(files.filePath("Handed Over.UIPTV"), 4);
        QProcess copy;
        QVERIFY(startSecondCopy(copy, files.path(), "Handed Over.UIPTV", env->config.path()));
        QVERIFY(QTest::qWaitFor([&] { return copy.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);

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
};

QTEST_MAIN(FileHandoverTest)
#include "FileHandoverTest.moc"
