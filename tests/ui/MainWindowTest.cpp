/*
 * Drives the main window through its constructor, toolbar, grid and command line, and checks what
 * the user would then see. Each test starts on a new TestEnvironment from init(), then builds a
 * Global, a RecordingPrompts and the window that refers to both, so the window is destroyed first.
 * Messages and questions land in prompts.boxes, and a question takes its answer from those queued
 * beforehand. Where state must outlast a window, a second window in the same test reads it back.
 */
#include "Global.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "UnsavedChange.h"
#include "VeltaFile.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Lives as long as the test object, so unlike env it is shared by all the tests and data rows
    // of a run. The folder is removed with the object.
    QTemporaryDir files;

    // Writes a list of `services` numbered entries below the temporary folder and returns the path
    // that the tests hand to the window. The name may have a folder part, as "dir.uiptv/list" has.
    QString writeUiptv(const QString& fileName, int services)
    {
        return writeNumberedVelta(files.filePath(fileName), services);
    }

private slots:
    // QtTest calls this before each test and before each row of a data-driven one. The new
    // environment is built before the assignment destroys the old one, so the two overlap for a
    // moment.
    void init() { env = std::make_unique<TestEnvironment>(); }

    void titleFollowsAdminModeAtCreation_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("title");
        QTest::newRow("normal") << false << "Kivora 2.2 Pellune";
        QTest::newRow("admin") << true << "Kivora 2.2 Pellune [Admin mode]";
    }
    void titleFollowsAdminModeAtCreation()
    {
        QFETCH(bool, admin);
        QFETCH(QString, title);
        Global g;
        // Set before the window is built, because the title is composed from this flag at creation
        // and then stays.
        g.AdminMode = admin;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        QCOMPARE(w.title(), title);
        g.AdminMode = !admin; // a later splash run does not change the title
        QCOMPARE(w.title(), title);
        QCOMPARE(w.statusText(), QStringLiteral("No File Open"));
        QCOMPARE(w.size(), QSize(729, 507));
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(prompts.boxes.isEmpty());
        QVERIFY(g.AppDir.endsWith(QLatin1Char('/')));
    }

    void toolbarHasTheSeventeenButtonsInOrder()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        const QStringList expected{
            "Open file",      "Syncronize",  "Download",      "Save file",  "Add service", "Edit service",
            "Delete service", "Move Row Up", "Move Row Down", "Capitalize", "Upper Case",  "Lower Case",
            "Search",         "Play",        "Option",        "Info",       "Exit"};
        QStringList hints;
        // A tooltip may end in its shortcut in brackets. Cutting at " (" leaves the bare name, and
        // a tooltip without brackets comes through whole.
        for (QAction* a : w.toolbar()->actions())
            if (!a->objectName().isEmpty()) // the gaps are unnamed
                hints << a->toolTip().section(QLatin1String(" ("), 0, 0);
        QCOMPARE(hints, expected);
        QCOMPARE(w.toolbar()->height(), 34);
        // Exit sits at the right end, after the wide gap.
        w.show();
        // The buttons have their final positions only once the window is laid out and shown, so
        // the x() values below are read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* exitButton = w.toolbar()->widgetForAction(w.action("ToolButton6"));
        QWidget* infoButton = w.toolbar()->widgetForAction(w.action("btninfo"));
        // The info button's x plus its width is the first pixel to its right, so the difference is
        // the free space between the two. It is a lower bound: a wider gap passes too.
        QVERIFY(exitButton->x() - (infoButton->x() + infoButton->width()) >= 268);
    }

    void gridColumns()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        // The widths of a first start, in column order. The drag test below counts on the 200 of
        // the name column.
        const int widths[] = {60, 200, 200, 200, 40};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(w.grid()->columnWidth(c), widths[c]);
        QCOMPARE(w.grid()->verticalHeader()->defaultSectionSize(), 15);
        QCOMPARE(w.grid()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(w.grid()->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Rows stand in the order of the list, which the Move Row buttons change, so a click on a
        // header must not sort them.
        QVERIFY(!w.grid()->isSortingEnabled());
    }

    // A column border dragged with the mouse, and the group column shown from the header's menu:
    // both hold for the next window.
    void columnWidthsAndTheGroupColumnAreKept()
    {
        Global g;
        RecordingPrompts prompts;
        int dragged = 0;
        {
            // The block closes and destroys the first window before `again` is built, so what it
            // stored is there to be read.
            TForm_Main w(g, prompts, {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QHeaderView* header = w.grid()->horizontalHeader();
            // The last pixel that belongs to the name column. A press this close to the border
            // takes hold of it for resizing instead of pressing the section.
            const int border = header->sectionViewportPosition(ServiceList::ColName) +
                               header->sectionSize(ServiceList::ColName) - 1;
            const int y = header->height() / 2;
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(border, y));
            // Five moves of 10 pixels with the button held widen the column step by step: 200 + 50
            // gives the 250 expected below.
            for (int dx = 10; dx <= 50; dx += 10)
                QTest::mouseMove(header->viewport(), QPoint(border + dx, y));
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(border + 50, y));
            dragged = w.grid()->columnWidth(ServiceList::ColName);
            QCOMPARE(dragged, 250);
            // Queued before the menu opens, since the menu runs an event loop of its own and the
            // emit below returns only when it has closed. The timer fires inside that loop.
            // Triggering the action from code does not close the menu, hence the explicit close().
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                menu->findChild<QAction*>("actGroupColumn")->trigger();
                menu->close();
            });
            emit header->customContextMenuRequested(QPoint(10, y));
            QVERIFY(!w.grid()->isColumnHidden(ServiceList::ColGroup));
            w.close();
        }
        TForm_Main again(g, prompts, {});
        QCOMPARE(again.grid()->columnWidth(ServiceList::ColName), dragged);
        // A column that was not dragged keeps its first width.
        QCOMPARE(again.grid()->columnWidth(ServiceList::ColIptv), 200);
        QVERIFY(!again.grid()->isColumnHidden(ServiceList::ColGroup));
    }

    void exitAsksOnlyWhenModified_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("questions");
        // The answer of this row is queued but not used: with nothing to lose, the window closes
        // without a question.
        QTest::newRow("unmodified") << false << false << true << 0;
        QTest::newRow("modified, No") << true << false << false << 1;
        QTest::newRow("modified, Yes") << true << true << true << 1;
    }
    void exitAsksOnlyWhenModified()
    {
        QFETCH(bool, modified);
        QFETCH(bool, answer);
        QFETCH(bool, closed);
        QFETCH(int, questions);
        Global g;
        RecordingPrompts prompts;
        prompts.confirmAnswers = {answer};
        TForm_Main w(g, prompts, {});
        w.show();
        if (modified) makeUnsavedChange(w);
        // The question is answered from the queue inside trigger(), so the outcome can be checked
        // at once.
        w.action("ToolButton6")->trigger();
        QCOMPARE(w.isVisible(), !closed);
        QCOMPARE(prompts.boxes.size(), questions);
        if (questions)
            QCOMPARE(prompts.boxes[0],
                     (RecordingPrompts::Box{"confirm", "Current services will be loose, exit anyway ?"}));
    }

    void commandLineFileIsRead_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("rows");
        QTest::newRow("plain") << "list.uiptv" << false << 3;
        QTest::newRow("blanks, quoted") << "my list.uiptv" << false << 3;
        QTest::newRow("blanks, unquoted") << "my list.uiptv" << true << 3;
        QTest::newRow("capitals") << "LIST.UIPTV" << false << 3;
        QTest::newRow("mixed case") << "list.UiPtv" << false << 3;
        QTest::newRow("capitals, not a list") << "LIST.DOC" << false << 0;
        // Only the end of the file name counts: here the dot stands in the folder name, and "list"
        // itself has no extension.
        QTest::newRow("extension of a folder") << "dir.uiptv/list" << false << 0;
        QTest::newRow("not a list") << "list.doc" << false << 0;
    }
    void commandLineFileIsRead()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, split);
        QFETCH(int, rows);
        const QString path = writeUiptv(fileName, 3);
        // An unquoted path with a blank arrives in pieces: ".../my list.uiptv" becomes ".../my"
        // and "list.uiptv", and the window has to join them again to find the file.
        const QStringList args = split ? path.split(QLatin1Char(' ')) : QStringList{path};
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, args);
        QCOMPARE(w.services().RowCount(), rows);
        // A file that is read gives one summary, with all 3 entries counted as added. A name
        // without the list extension is passed over with no message at all.
        QCOMPARE(prompts.texts(),
                 rows ? QStringList{"Service added   : 3\r\nService updated : 0"} : QStringList{});
        // The first row is selected after a read; -1 stands for no selection in an empty list.
        QCOMPARE(w.services().SelectedRow(), rows ? 0 : -1);
        // Services from the command line are added to the list without making the file the open
        // one, and they do not count as an unsaved change.
        QCOMPARE(w.statusText(), QStringLiteral("No File Open"));
        QVERIFY(!w.document().ListModified());
    }

    void missingCommandLineFileShowsAnErrorAndKeepsRunning()
    {
        Global g;
        RecordingPrompts prompts;
        // The extension is right, so the window does try to read the file; a wrong extension would
        // have been passed over silently.
        TForm_Main w(g, prompts, {files.filePath("missing.uiptv")});
        QCOMPARE(prompts.kinds(), QStringList{"error"});
        QVERIFY(prompts.texts()[0].contains("missing.uiptv"));
        QCOMPARE(w.services().RowCount(), 0);
    }

    // The running copy here is this very thread, busy in the constructor: it cannot take the
    // file, so the second copy says so rather than drop it quietly.
    void secondCopyIsToldWhenTheRunningCopyDoesNotTakeItsFile()
    {
        // Must hold the instance before the window is built, as the window's constructor is where
        // a second copy finds out.
        SingleInstance running;
        QVERIFY(running.acquire());
        const QString path = writeUiptv("second.uiptv", 2);
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {path});
        QCOMPARE(prompts.boxes, (QList<RecordingPrompts::Box>{{"error", "KIVORA is already running"}}));
        QCOMPARE(w.services().RowCount(), 0);
    }

    void firstStartCreatesTheSettingsStoreAndReadsFiveEmptyValues()
    {
        Global g;
        // A value left from before shows that the read overwrites the field with the empty stored
        // value and does not merely leave it alone.
        g.FtpHost = "stale";
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        QVERIFY(g.SettingsRegistry);
        QVERIFY(QFile::exists(g.SettingsRegistry->fileName()));
        // The store lies in the test's own folder, which keeps the run off the settings of the
        // user's account.
        QVERIFY(g.SettingsRegistry->fileName().startsWith(env->config.path()));
        for (const QString* v : {&g.FtpHost, &g.FtpPort, &g.FtpUser, &g.FtpPassword, &g.FtpPassive})
            QVERIFY(v->isEmpty());
    }

    void storedSettingsAreRead()
    {
        {
            // Format, scope and both names must match those the window opens, or it would read
            // another file. The block ends the object, which writes the values out before the
            // window looks for them.
            QSettings s(QSettings::IniFormat, QSettings::UserScope, "Kivora", "Kivora");
            s.setValue("FTP_HOST", "192.0.2.1");
            s.setValue("FTP_PORT", "2121");
            s.setValue("FTP_USER", "root");
            s.setValue("FTP_PASSIVE", "1");
        }
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        QCOMPARE(g.FtpHost, QStringLiteral("192.0.2.1"));
        QCOMPARE(g.FtpPort, QStringLiteral("2121"));
        QCOMPARE(g.FtpUser, QStringLiteral("root"));
        QCOMPARE(g.FtpPassive, QStringLiteral("1"));
    }

    void gridFollowsTheListSelection()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        readNumbered(w.document(), 5);
        // Checked in both directions: the list moves the grid to row 3, then the grid moves the
        // list to row 1. The rows differ, so a side that did not follow would still show the old
        // one.
        w.services().setSelectedRow(3);
        QCOMPARE(w.grid()->selectionModel()->currentIndex().row(), 3);
        w.grid()->selectRow(1);
        QCOMPARE(w.services().SelectedRow(), 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
