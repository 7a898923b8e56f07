/*
 * Drives the window's file commands (open, sync, save, export, drop and the recent list) through a
 * WindowHarness and checks what the user and the list see afterwards. Every test builds its own
 * harness, loads a starting list where it needs one, scripts the file chooser and the answers to
 * questions, and then runs the command. The scripting has to come first, because a command asks
 * for its file and its answers while it runs. The checks then compare the list, the modified flag,
 * the status text, the dialogs asked for, the message boxes and the bytes on disk.
 */
#include "CfgFile.h"
#include "EditCommands.h"
#include "ListBuilders.h"
#include "ListFormat.h"
#include "NextWidget.h"
#include "TextLines.h"
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <sys/resource.h>

namespace {

// Label and pattern pairs split by "|". The entry numbers passed to the chooser count the pairs
// from 1, so 1 is Velta, 2 is M3u and 4 is text. Reordering the pairs changes what those numbers
// mean throughout the tests.
const QString kOpenFilter =
    QStringLiteral("Quobe Velta format|*.uiptv|M3u format|*.m3u;*.m3u8|Quobe TM210 format|*.cfg|"
                   "Text format|*.txt");
// Compared with the whole text of the box, so it has to match the program's string character for
// character, spaces included.
const QString kQuestion = QStringLiteral("Current services will be loose, proceed anyway ? ");

// The file every open test reads: S1 also stands in the list the tests start from.
QByteArray threeServices()
{
    ServiceList list;
    // Over a list of S0 and S1, a merge updates S1 and adds N1 and N2, which gives 2 added and 1
    // updated. A read that replaces the list reports 3 added and 0 updated.
    fillList(
        list,
        {{"S1", "http://new/1", "http://p/1", true}, {"N1", "http://n/1", {}, false}, {"N2", "", {}, false}});
    return veltaImage(list);
}

// The save menu's item for the format.
void save(WindowHarness& h, const QString& format)
{
    // A name other than "velta" or "tm210" falls through to the TM260 save, so a misspelt row
    // would test that format without an error.
    if (format == u"velta") return h.fileCommands().pop_veltaClick();
    if (format == u"tm210") return h.fileCommands().pop_210Click();
    h.fileCommands().pop_260Click();
}

// The event keeps a pointer to the mime data and does not own it, so the caller supplies the
// object and must keep it alive until the event has been sent.
QDropEvent dropOf(const QList<QUrl>& urls, QMimeData& mime, QEvent::Type type)
{
    // setUrls replaces the earlier URLs, which lets a test use one object for the enter event and
    // then for the drop.
    mime.setUrls(urls);
    return QDropEvent(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier, type);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the rows, and the slot of the same name without the suffix runs once for each row.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // The answer column matters only in rows with unsaved changes, since otherwise the question is
    // not asked. When the answer is No, the scripted pick stays unused.
    void openAndSyncFlagsAndStatus_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("status"); // "file": the file picked
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("boxes");
        const QStringList before{"S0", "S1"};
        const QStringList replaced{"S1", "N1", "N2"};
        const QStringList merged{"S0", "S1", "N1", "N2"};
        const QString opened = QStringLiteral("Service added   : 3\r\nService updated : 0");
        const QString synced = QStringLiteral("Service added   : 2\r\nService updated : 1");
        // A cancelled dialog and a refused question both leave the list alone but differ in the
        // status text: the cancel rewrites it, while a No leaves "No File Open" standing.
        QTest::newRow("open, first dialog cancelled")
            << false << false << false << false << "" << before << QStringList{};
        QTest::newRow("sync, first dialog cancelled")
            << true << false << false << false << "" << before << QStringList{};
        QTest::newRow("open, modified, No")
            << false << true << false << true << "No File Open" << before << QStringList{kQuestion};
        QTest::newRow("sync, modified, No")
            << true << true << false << true << "No File Open" << before << QStringList{kQuestion};
        // The boxes are listed in the order they appear: the question before the dialog, the
        // report after the read.
        QTest::newRow("open, modified, Yes")
            << false << true << true << true << "file" << replaced << QStringList{kQuestion, opened};
        QTest::newRow("open") << false << false << false << true << "file" << replaced << QStringList{opened};
        QTest::newRow("sync") << true << false << false << true << "file" << merged << QStringList{synced};
    }
    void openAndSyncFlagsAndStatus()
    {
        QFETCH(bool, sync);
        QFETCH(bool, modified);
        QFETCH(bool, answer);
        QFETCH(bool, pick);
        QFETCH(QString, status);
        QFETCH(QStringList, names);
        QFETCH(QStringList, boxes);
        WindowHarness h;
        readNumbered(h.document(), 2);
        if (modified) h.makeUnsavedChange();
        // Starts from the opposite of the expected mode, so the check below passes only if the
        // command itself set it.
        h.document().setMergeMode(!sync);
        h.prompts.confirmAnswers = {answer};
        const QString file = h.writeFile("list.uiptv", threeServices());
        if (pick)
            h.chooser.pick(file, 1);
        else
            h.chooser.cancel();

        sync ? h.fileCommands().btnsyncClick() : h.fileCommands().NxBu_openClick();

        // Set before the question: a refused Sync still leaves the next read merging.
        QCOMPARE(h.document().MergeMode(), sync);
        // Reading does not touch the flag in either direction. It is still set after "open,
        // modified, Yes" has replaced the list, and still clear after a sync that added two
        // services and changed S1.
        QCOMPARE(h.document().ListModified(), modified);
        QCOMPARE(h.window->statusText(), status == u"file" ? QDir::toNativeSeparators(file) : status);
        QCOMPARE(h.names(), names);
        QCOMPARE(h.prompts.texts(), boxes);
        // A refused question stops the command before the dialog. A cancelled dialog still counts
        // as shown.
        QCOMPARE(h.chooser.shown.size(), modified && !answer ? 0 : 1);
        // The merge overwrites S1 where it stands, at index 1, and takes the address, the picon
        // and the adult flag from the file.
        if (sync && pick && !modified)
            QCOMPARE(h.list().at(1), (Service{"S1", "http://new/1", "http://p/1", true}));
    }

    // A save puts its own path in the status text but does not become the file the open dialog
    // remembers. A cancelled Sync therefore brings back first.uiptv and not saved.uiptv.
    void cancelShowsTheLastConfirmedFileAgain()
    {
        WindowHarness h;
        const QString first = h.writeFile("first.uiptv", threeServices());
        h.chooser.pick(first, 1);
        h.fileCommands().NxBu_openClick();
        h.chooser.pick(h.path("saved.uiptv"));
        h.fileCommands().pop_veltaClick();
        QCOMPARE(h.window->statusText(), QDir::toNativeSeparators(h.path("saved.uiptv")));
        h.chooser.cancel();
        h.fileCommands().btnsyncClick();
        QCOMPARE(h.window->statusText(), QDir::toNativeSeparators(first));
    }

    void openDialogRemembersItsEntryAndFile()
    {
        WindowHarness h;
        const QString file = h.writeFile("list.txt", "http://h/1#One\r\n");
        // The three answers are used up in order by the three commands below: a pick under entry
        // 4, then two cancels.
        h.chooser.pick(file, 4);
        h.chooser.cancel();
        h.chooser.cancel();
        h.fileCommands().NxBu_openClick();
        h.fileCommands().NxBu_openClick();
        h.fileCommands().btnsyncClick();
        using Shown = ScriptedFileChooser::Shown;
        // Each record holds what the dialog was given when it opened. The first still has entry 1,
        // the second has the picked entry 4 and its file. The third shows that a cancel does not
        // disturb that memory and that Sync shares it with Open.
        QCOMPARE(h.chooser.shown, (QList<Shown>{{"open", kOpenFilter, 1, "", ""},
                                                {"open", kOpenFilter, 4, file, ""},
                                                {"open", kOpenFilter, 4, file, ""}}));
    }

    void theChosenEntryDecidesTheReaderWhateverTheExtension()
    {
        WindowHarness h;
        // A Velta image under a playlist's extension: a reader chosen by ".m3u" would take these
        // bytes for text, while entry 1 gives the 3 services. The raw buffer must then hold the
        // file's bytes unchanged.
        h.chooser.pick(h.writeFile("velta.m3u", threeServices()), 1);
        h.fileCommands().NxBu_openClick();
        QCOMPARE(h.list().RowCount(), 3);
        QCOMPARE(h.document().RawBuffer(), threeServices());
    }

    void aFileThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing, Velta entry") << "missing.uiptv" << 1 << "No such file";
        QTest::newRow("missing, text entry") << "missing.m3u" << 2 << "No such file";
        QTest::newRow("a folder") << "folder" << 1 << "";
        QTest::newRow("larger than any Velta list") << "huge.uiptv" << 1 << "larger than 138934208 bytes";
    }
    void aFileThatCannotBeReadChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, entry);
        QFETCH(QString, reason);
        WindowHarness h;
        // The folder and the oversized file are made for every row, and the row's name decides
        // which path is opened. The missing files are simply not created.
        QDir(h.files.path()).mkdir("folder");
        {
            // The inner block closes the file before the command under test opens it.
            QFile file(h.path("huge.uiptv"));
            const ListFormat& format = *ListFormats::forPath(file.fileName());
            // One byte over the limit of the format that belongs to the path: the expected message
            // names 138934208, so the file is 138934209 bytes long.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(format.maxSize + 1)); // sparse
        }
        // A good open first, so that there is a list, a status text and a raw buffer which a
        // failed read could spoil.
        h.chooser.pick(h.writeFile("earlier.uiptv", threeServices()), 1);
        h.fileCommands().NxBu_openClick();
        h.prompts.clear();
        h.makeUnsavedChange();
        // A marker placed by hand. A text read that cleared or refilled the lines before it failed
        // would lose it.
        h.document().LineList().lines = QStringList{"kept"};
        const QByteArray raw = h.document().RawBuffer();
        const QString status = h.window->statusText();

        // The unsaved change set above raises the question, and it needs a Yes for the command to
        // get as far as the read that fails.
        h.prompts.confirmAnswers = {true};
        h.chooser.pick(h.path(name), entry);
        h.fileCommands().NxBu_openClick();

        QCOMPARE(h.prompts.kinds(), (QStringList{"confirm", "error"}));
        QVERIFY2(h.prompts.texts()[1].contains(name) && h.prompts.texts()[1].contains(reason),
                 qPrintable(h.prompts.texts()[1]));
        // Compared with the state taken before the command, so a reader may touch the document
        // only once it holds the whole file.
        QCOMPARE(h.list().RowCount(), 3);
        QCOMPARE(h.window->statusText(), status);
        QVERIFY(h.document().ListModified());
        QCOMPARE(h.document().RawBuffer(), raw);
        QCOMPARE(h.document().LineList().lines, QStringList{"kept"});
    }

    void saveOnAnEmptyListSaysSo()
    {
        WindowHarness h;
        bool menuShown = false;
        // Should a menu open after all, closing it here lets the click return, and the test then
        // fails on menuShown instead of waiting for a choice.
        const auto watch = onNext<QMenu>([&](QMenu* menu) {
            menuShown = true;
            menu->close();
        });
        h.fileCommands().NxBu_SaveClick();
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{{"error", "Any services to save"}}));
        QVERIFY(!menuShown);
        QVERIFY(h.chooser.shown.isEmpty());
    }

    // Each row names a menu item by its position and the one dialog that item must ask for. Moving
    // an item in the menu means changing these numbers, the caption list below and the item
    // numbers of the export test.
    void saveMenuOpensBesideTheCornerAndRunsTheChosenSave_data()
    {
        using Shown = ScriptedFileChooser::Shown;
        QTest::addColumn<int>("item"); // -1: the menu is closed without a choice
        QTest::addColumn<QList<Shown>>("shown");
        QTest::newRow("Velta") << 0
                               << QList<Shown>{
                                      {"save", "Quobe Velta Kivora|*.uiptv", 0, "Farlintex", "uiptv"}};
        QTest::newRow("TM210") << 1 << QList<Shown>{{"save", "Quobe TM210 Kivora|*.cfg", 0, "", "cfg"}};
        QTest::newRow("TM260") << 2 << QList<Shown>{{"save", "Quobe TM260 Kivora|*.cfg", 0, "", "cfg"}};
        QTest::newRow("M3U playlist")
            << 3 << QList<Shown>{{"save", "M3U playlist|*.m3u;*.m3u8", 0, "", "m3u"}};
        QTest::newRow("Text list") << 4 << QList<Shown>{{"save", "Text list|*.txt", 0, "", "txt"}};
        QTest::newRow("closed") << -1 << QList<Shown>{};
    }
    void saveMenuOpensBesideTheCornerAndRunsTheChosenSave()
    {
        using Shown = ScriptedFileChooser::Shown;
        QFETCH(int, item);
        QFETCH(QList<Shown>, shown);
        WindowHarness h;
        readNumbered(h.document(), 1);
        // The menu's place is measured from the window's frame, so the window is moved, shown and
        // exposed before the click.
        h.window->move(100, 80);
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QPoint at;
        QStringList captions;
        QList<bool> icons;
        // Runs while the menu is open, inside NxBu_SaveClick. The captured values are filled in by
        // the time that call returns, so the comparisons can follow directly.
        const auto watch = onNext<QMenu>([&](QMenu* menu) {
            at = menu->pos();
            for (QAction* a : menu->actions()) {
                captions << a->text();
                icons << !a->icon().isNull();
            }
            if (item < 0)
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(menu->actions()[item]).center());
        });
        h.fileCommands().NxBu_SaveClick();
        // The frame's corner includes the title bar where there is one, so the offset of 60 by 60
        // is not counted from the client area.
        QCOMPARE(at, h.window->frameGeometry().topLeft() + QPoint(60, 60));
        QCOMPARE(captions, (QStringList{".Uiptv (Quobe Velta)", ".cfg (Quobe TM210)", ".cfg (Quobe TM260)",
                                        "M3U playlist", "Text list"}));
        QCOMPARE(icons, (QList<bool>{true, true, false, false, false}));
        QCOMPARE(h.chooser.shown, shown);
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    // Velta is saved first and last with both .cfg formats in between. If a save set only some of
    // the dialog's filter, proposed name and extension, a value left by the save before it would
    // show up in the comparison.
    void everySaveSetsAllThreeDialogSettings()
    {
        using Shown = ScriptedFileChooser::Shown;
        WindowHarness h;
        readNumbered(h.document(), 1);
        h.fileCommands().pop_veltaClick();
        h.fileCommands().pop_210Click();
        h.fileCommands().pop_260Click();
        h.fileCommands().pop_veltaClick();
        const Shown velta{"save", "Quobe Velta Kivora|*.uiptv", 0, "Farlintex", "uiptv"};
        QCOMPARE(h.chooser.shown, (QList<Shown>{velta,
                                                {"save", "Quobe TM210 Kivora|*.cfg", 0, "", "cfg"},
                                                {"save", "Quobe TM260 Kivora|*.cfg", 0, "", "cfg"},
                                                velta}));
    }

    void saveWritesTheFileAndClearsTheFlag_data()
    {
        // Only the Velta save puts its path in the status text. The two .cfg saves leave the text
        // as it was, here "No File Open".
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("showsPath");
        QTest::newRow("Velta") << "velta" << true;
        QTest::newRow("TM210") << "tm210" << false;
        QTest::newRow("TM260") << "tm260" << false;
    }
    void saveWritesTheFileAndClearsTheFlag()
    {
        QFETCH(QString, format);
        QFETCH(bool, showsPath);
        WindowHarness h;
        readNumbered(h.document(), 3);
        h.makeUnsavedChange();
        // Set beforehand to show that a save leaves the merge mode alone, unlike Open, which
        // switches it off.
        h.document().setMergeMode(true);
        const QString file = h.writeFile("out.list", "an earlier file, replaced whole");
        h.chooser.pick(file);
        QSignalSpy saved(&h.document(), &ListDocument::saved); // ends the link check's colours
        save(h, format);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!h.document().ListModified());
        QVERIFY(h.document().MergeMode());
        QCOMPARE(h.window->statusText(),
                 showsPath ? QDir::toNativeSeparators(file) : QStringLiteral("No File Open"));
        // The expected Velta bytes are built from the list itself. Both .cfg formats write a line
        // per service: "I: ", the address, a space and the name, ended by CR LF.
        if (format == u"velta")
            QCOMPARE(WindowHarness::readFile(file), veltaImage(h.list()));
        else
            QCOMPARE(WindowHarness::readFile(file),
                     QByteArray("I: http://h/0 S0\r\nI: http://h/1 S1\r\nI: http://h/2 S2\r\n"));
    }

    // An export clears the unsaved mark only when the file holds every service whole.
    void exportClearsTheMarkOnlyWhenNothingIsLeftOut_data()
    {
        QTest::addColumn<int>("item"); // in the save menu
        QTest::addColumn<Service>("last");
        QTest::addColumn<bool>("modified");
        // Positions in the save menu, in the caption order checked above: three receiver formats
        // come before the playlist and the text list.
        const int m3u = 3, txt = 4;
        QTest::newRow("playlist, whole") << m3u << Service{"S", "http://s", "http://p", false} << false;
        // The playlist is written, but it has no place for the adult flag, so the mark stays. A
        // picon alone does not keep it, as the row above shows.
        QTest::newRow("playlist, an adult flag") << m3u << Service{"S", "http://s", {}, true} << true;
        QTest::newRow("playlist, a service left out") << m3u << Service{"S", "", {}, false} << true;
        QTest::newRow("text, whole") << txt << Service{"S", "http://s", {}, false} << false;
        // A text line holds just the address and the name, so a picon counts as a loss here
        // although a playlist keeps it.
        QTest::newRow("text, a picon") << txt << Service{"S", "http://s", "http://p", false} << true;
        QTest::newRow("text, an adult flag") << txt << Service{"S", "http://s", {}, true} << true;
        QTest::newRow("text, a service left out") << txt << Service{"S", "http://s#1", {}, false} << true;
    }
    void exportClearsTheMarkOnlyWhenNothingIsLeftOut()
    {
        QFETCH(int, item);
        QFETCH(Service, last);
        QFETCH(bool, modified);
        WindowHarness h;
        // Two plain services come before the row's own, so the last one alone decides whether the
        // mark is cleared.
        std::vector<Service> services = numberedServices(2);
        services.push_back(last);
        readServices(h.document(), services);
        h.makeUnsavedChange();
        h.chooser.pick(h.path("out.export"));
        // Triggers the action directly, without opening the menu. The file must exist in every
        // row, also where a service was left out or lost a field.
        h.window->findChild<QMenu*>("Popup_Save")->actions().at(item)->trigger();
        QVERIFY(QFile::exists(h.path("out.export")));
        QCOMPARE(h.document().ListModified(), modified);
    }

    // Borrows the rows of the successful save; the showsPath column goes unused here.
    void cancelledSaveChangesNothing_data() { saveWritesTheFileAndClearsTheFlag_data(); }
    void cancelledSaveChangesNothing()
    {
        QFETCH(QString, format);
        WindowHarness h;
        readNumbered(h.document(), 3);
        h.makeUnsavedChange();
        h.chooser.cancel();
        QSignalSpy saved(&h.document(), &ListDocument::saved);
        save(h, format);
        // The checks cover the traces a save could leave behind: the signal, the flag, the raw
        // buffer, a message box and a file in the folder.
        QCOMPARE(saved.count(), 0);
        QVERIFY(h.document().ListModified());
        QVERIFY(h.document().RawBuffer().isEmpty());
        QVERIFY(h.prompts.boxes.isEmpty());
        QVERIFY(QDir(h.files.path()).isEmpty());
    }

    void failedSaveKeepsTheEarlierFileAndTheFlag_data()
    {
        QTest::addColumn<bool>("createFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot create") << true << "Cannot create file";
        QTest::newRow("cannot write") << false << "Cannot write file";
    }
    void failedSaveKeepsTheEarlierFileAndTheFlag()
    {
        QFETCH(bool, createFails);
        QFETCH(QString, message);
        WindowHarness h;
        readNumbered(h.document(), 3);
        h.makeUnsavedChange();
        const QByteArray earlier = veltaImage(ServiceList());
        // A path in a folder that does not exist makes creation fail. In the other row the earlier
        // file is written now, before the size limit is lowered.
        const QString file =
            createFails ? h.path("no such folder/list.uiptv") : h.writeFile("list.uiptv", earlier);
        h.chooser.pick(file);

        // A file size limit below the new image makes the write itself fail, as a full disk would.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // turns into an ordinary write error that the save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
        // again without special rights.
        small.rlim_cur = 4096;
        if (!createFails) QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        h.fileCommands().pop_veltaClick();
        // Restored before the checks, because a failing QCOMPARE leaves the function at once and
        // would pass the small limit on to the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(h.prompts.kinds(), QStringList{"error"});
        QVERIFY2(h.prompts.texts()[0].startsWith(message) && h.prompts.texts()[0].contains("list.uiptv"),
                 qPrintable(h.prompts.texts()[0]));
        QVERIFY(h.document().ListModified());
        QCOMPARE(h.window->statusText(), QStringLiteral("No File Open"));
        if (!createFails) QCOMPARE(WindowHarness::readFile(file), earlier);
        // The folder must hold the earlier file and nothing else, so a partly written file left
        // beside it would fail this.
        QCOMPARE(QDir(h.files.path()).entryList(QDir::Files),
                 createFails ? QStringList{} : QStringList{"list.uiptv"});
    }

    void droppedFileOpensWithTheEntryOfItsExtension()
    {
        WindowHarness h;
        readNumbered(h.document(), 2);
        // A drop has to replace as Open does and switch merging off: the result is 3 services,
        // where a merge with S0 and S1 would give 4. The capital letters in the file name show
        // that the case of the extension does not matter.
        h.document().setMergeMode(true);
        const QString file = h.writeFile("dropped.UIPTV", threeServices());
        QMimeData mime;
        QDropEvent enter = dropOf({QUrl::fromLocalFile(file)}, mime, QEvent::DragEnter);
        QApplication::sendEvent(h.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop = dropOf({QUrl::fromLocalFile(file)}, mime, QEvent::Drop);
        QApplication::sendEvent(h.window.get(), &drop);
        // The drop handler queues the open and returns, so the list changes only once the event
        // loop runs. QTRY_COMPARE keeps the loop going until it does.
        QTRY_COMPARE(h.list().RowCount(), 3);
        QVERIFY(!h.document().MergeMode());
        QCOMPARE(h.window->statusText(), QDir::toNativeSeparators(file));
        // The open dialog starts from the dropped file and its entry.
        h.chooser.pick(h.writeFile("next.txt", {}), 4);
        h.fileCommands().NxBu_openClick();
        // Index 0 is the dialog of the Open just made, which also shows that the drop itself asked
        // for none.
        QCOMPARE(h.chooser.shown[0].fileName, file);
        QCOMPARE(h.chooser.shown[0].filterIndex, 1);
    }

    // The entered column tells whether the drag is accepted on entering. An unknown extension is
    // let in and explained by a box at the drop, while two files or a drag during editing are
    // turned away at once without a box.
    void dropsThatAreRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QStringList>("boxes");
        const QString other = QStringLiteral(
            "Cannot open file \"%1\". Only .uiptv, .m3u, .m3u8, .cfg and .txt files can be opened.");
        QTest::newRow("other extension")
            << QStringList{"notes.doc"} << false << false << true << QStringList{other};
        QTest::newRow("two files") << QStringList{"a.uiptv", "b.uiptv"} << false << false << false
                                   << QStringList{};
        QTest::newRow("while editing") << QStringList{"a.uiptv"} << true << false << false << QStringList{};
        QTest::newRow("modified, No")
            << QStringList{"a.uiptv"} << false << true << true << QStringList{kQuestion};
    }
    void dropsThatAreRefused()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, editing);
        QFETCH(bool, modified);
        QFETCH(bool, entered);
        QFETCH(QStringList, boxes);
        WindowHarness h;
        readNumbered(h.document(), 2);
        h.list().setSelectedRow(0);
        if (modified) h.makeUnsavedChange();
        // Row 0 is selected above so that the edit command has a service to work on.
        if (editing) h.window->commands().edits().Butt_modClick();
        QList<QUrl> urls;
        for (const QString& n : names)
            urls << QUrl::fromLocalFile(h.writeFile(n, threeServices()));
        // The path is known only at run time, so the "%1" in the row's text is filled in here.
        if (boxes.size() == 1 && boxes[0].contains("%1"))
            boxes[0] = boxes[0].arg(QDir::toNativeSeparators(h.path(names[0])));
        QMimeData mime;
        QDropEvent enter = dropOf(urls, mime, QEvent::DragEnter);
        QApplication::sendEvent(h.window.get(), &enter);
        QCOMPARE(enter.isAccepted(), entered);
        // Sent even where the enter event was refused, so the drop handler has to refuse by itself
        // and cannot lean on the earlier answer.
        QDropEvent drop = dropOf(urls, mime, QEvent::Drop);
        QApplication::sendEvent(h.window.get(), &drop);
        QCoreApplication::processEvents(); // the queued open, if any
        QCOMPARE(h.prompts.texts(), boxes);
        QCOMPARE(h.list().RowCount(), 2);
        QCOMPARE(h.window->statusText(), QStringLiteral("No File Open"));
    }

    // The text readers' command paths, end to end once the list library reads text lists.
    void textEntryReadsAnyExtension()
    {
        WindowHarness h;
        // Lines of blanks are passed over, and the spaces around the address and the name are
        // trimmed, so one service named "One" is left. Entry 4 makes this a text list in spite of
        // the .m3u name.
        h.chooser.pick(h.writeFile("list.m3u", " \t \r\n  http://h/1 # One \r\n\r\n"), 4);
        h.fileCommands().NxBu_openClick();
        QCOMPARE(h.prompts.texts(), QStringList{"Service added   : 1\r\nService updated : 0"});
        QCOMPARE(h.list().at(0).name, QStringLiteral("One"));
    }

    void cfgSaveUsesTheEncodingOfTheLastTextFileOpened()
    {
        WindowHarness h;
        h.chooser.pick(
            h.writeFile("list.m3u", "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1,Caf\xC3\xA9\r\nhttp://h/1\r\n"), 2);
        h.fileCommands().NxBu_openClick();
        h.chooser.pick(h.path("tm.cfg"));
        h.fileCommands().pop_210Click();
        // The file read began with a UTF-8 byte order mark, so the .cfg file gets the mark and
        // UTF-8 too. The name changes from "Caf\xC3\xA9" to "CAF\xC3\xA9": the ASCII letters
        // become capitals and the accented one keeps its bytes.
        QCOMPARE(WindowHarness::readFile(h.path("tm.cfg")),
                 QByteArray("\xEF\xBB\xBFI: http://h/1 CAF\xC3\xA9\r\n"));
    }

    // A NUL ends the text: one box after the report names its line.
    void aNulIsToldAfterTheReport()
    {
        WindowHarness h;
        h.chooser.pick(h.writeFile("nul.txt", QByteArray("u#A\r\nu#B\0\r\nu#C\r\n", 15)), 4);
        h.fileCommands().NxBu_openClick();
        QCOMPARE(h.prompts.texts(),
                 (QStringList{"Service added   : 2\r\nService updated : 0",
                              "The file holds a NUL byte at line 2: what follows it was not read."}));
        QCOMPARE(h.prompts.kinds(), (QStringList{"information", "information"}));
        QCOMPARE(h.names(), (QStringList{"A", "B"}));
    }

    // A playlist's lines that belong to no service: one box after the report, for Open and
    // Sync by their keys and for a dropped file; none after a read abandoned before its report.
    void linesPassedOverAreToldAfterTheReport()
    {
        WindowHarness h;
        h.window->show();
        // The key presses below work through the window's shortcuts, which need an active window,
        // and the grid is given the focus to receive them.
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QTableView* grid = h.window->grid();
        grid->setFocus();
        const QString deco = h.writeFile("deco.m3u", "#EXTM3U\n=====sudan=====\n#EXTINF:-1,A\nhttp://a\n");
        const RecordingPrompts::Box told{
            "information", "1 line belongs to no service and was passed over:\r\n\"=====sudan=====\""};
        const auto reportOf = [](int added, int updated) {
            return RecordingPrompts::Box{
                "information",
                QStringLiteral("Service added   : %1\r\nService updated : %2").arg(added).arg(updated)};
        };

        h.chooser.pick(deco, 2);
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{reportOf(1, 0), told}));
        QCOMPARE(h.window->statusText(), QDir::toNativeSeparators(deco));
        h.prompts.clear();

        // Has a line to pass over as well, but its last entry, B, has no address after it. The
        // read ends in an error, so "--" is not reported and the list still holds just A.
        h.chooser.pick(h.writeFile("cut.m3u", "#EXTM3U\n--\n#EXTINF:-1,B\n#EXTVLCOPT:x\n"), 2);
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.prompts.kinds(), QStringList{"error"});
        QCOMPARE(h.names(), QStringList{"A"});
        h.prompts.clear();

        h.chooser.pick(deco, 2);
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl+Shift+O merges: A is in the list already, so the same file now reports 0 added and
        // 1 updated.
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{reportOf(0, 1), told}));
        h.prompts.clear();

        QMimeData mime;
        QDropEvent enter = dropOf({QUrl::fromLocalFile(deco)}, mime, QEvent::DragEnter);
        QApplication::sendEvent(h.window.get(), &enter);
        QDropEvent drop = dropOf({QUrl::fromLocalFile(deco)}, mime, QEvent::Drop);
        QApplication::sendEvent(h.window.get(), &drop);
        // The drop replaces the list again, hence 1 added. Both boxes come from the queued open,
        // so the comparison has to wait for them.
        QTRY_COMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{reportOf(1, 0), told}));
    }

    // An unmarked .m3u8 chosen under the M3u entry is UTF-8; a later .cfg save in Windows-1252
    // (no text file since start would do the same) names what it wrote as "?", then what each
    // service lost and how to write the names in Latin letters.
    void m3u8OpensAsUtf8AndALossySaveSaysSo()
    {
        WindowHarness h;
        // The bytes D0 9F are one Cyrillic letter in UTF-8. E9 would begin a longer sequence that
        // does not follow, so it is read as the replacement character U+FFFD.
        h.chooser.pick(h.writeFile("list.m3u8", "#EXTM3U\n#EXTINF:-1,\xD0\x9F\xE9\nhttp://h/1\n"), 2);
        h.fileCommands().NxBu_openClick();
        QCOMPARE(h.list().at(0).name, QString::fromUtf8("\u041f\ufffd"));
        // A lone E9 before the line end is not valid UTF-8, so this file is read as Windows-1252
        // and sets the encoding of the next .cfg save. Sync keeps the first service in the list,
        // which gives that save two characters it cannot store.
        h.chooser.pick(h.writeFile("latin.txt", "http://h/2#Caf\xE9\n"), 4);
        h.fileCommands().btnsyncClick();
        h.prompts.boxes.clear();
        h.chooser.pick(h.path("tm.cfg"));
        h.fileCommands().pop_260Click();
        QCOMPARE(WindowHarness::readFile(h.path("tm.cfg")),
                 QByteArray("I: http://h/1 ??\r\nI: http://h/2 CAF\xE9\r\n"));
        QCOMPARE(h.prompts.kinds(), (QStringList{"information", "information"}));
        QCOMPARE(h.prompts.texts(),
                 (QStringList{
                     CfgFile::lossyCharactersText({0}, h.list()),
                     QString::fromUtf8("The file could not hold 1 service(s) as they are:\r\n"
                                       "No. 1: \"\u041f\ufffd\": characters of the name that the file "
                                       "cannot store\r\n\"Latin names\" (Ctrl+Shift+T, in the list's "
                                       "right-click menu) writes the selected names in Latin letters.")}));
    }

    // A name with a line break would end its .cfg line early: the save leaves the service out
    // and says so in one box, whichever receiver it is for.
    void cfgSaveLeavesOutALineBreakInOneBox()
    {
        // The list goes through a Velta file, which can hold line breaks inside names. One name
        // has LF and the other CR, as either would end a .cfg line.
        ServiceList list;
        fillList(list, {{"Line\nbreak", "http://h/1", {}, false},
                        {"Kept", "http://h/2", {}, false},
                        {"Cr\rtoo", "http://h/3", {}, false}});
        for (const QString format : {"tm210", "tm260"}) {
            WindowHarness h;
            h.chooser.pick(h.writeFile("breaks.uiptv", veltaImage(list)), 1);
            h.fileCommands().NxBu_openClick();
            h.prompts.boxes.clear();
            h.chooser.pick(h.path("tm.cfg"));
            save(h, format);
            QCOMPARE(WindowHarness::readFile(h.path("tm.cfg")), QByteArray("I: http://h/2 KEPT\r\n"));
            QCOMPARE(h.prompts.kinds(), QStringList{"warning"});
            QVERIFY2(
                h.prompts.texts()[0].startsWith("2 service(s) not saved: a .cfg file cannot give them back"),
                qPrintable(h.prompts.texts()[0]));
            // Nothing was changed after the open, and leaving two services out does not mark the
            // list as modified.
            QVERIFY(!h.document().ListModified());
        }
    }

    // Open and Sync leave their files in the recent list, newest first and each once; a file
    // that is gone is no longer offered, and the one picked with the keys opens as Open does.
    void recentFilesOfferWhatWasOpenedOrSynced()
    {
        WindowHarness h;
        h.window->show();
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        const QString first = h.writeFile("first.uiptv", threeServices());
        const QString second = h.writeFile("second.uiptv", threeServices());
        const QString gone = h.writeFile("gone.uiptv", threeServices());
        // Newest first and without repeats, this order gives first, second, gone. Once gone.uiptv
        // is deleted, first and second remain. No answers are scripted, since a sync does not set
        // the modified flag and so raises no question.
        for (const QString& file : {gone, first, second, first}) {
            h.chooser.pick(file, 1);
            h.fileCommands().btnsyncClick();
        }
        QVERIFY(QFile::remove(gone));
        QStringList offered;
        // The key press below does not return while the menu is open, so the menu is read and
        // operated from a timer that fires inside its event loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QAction* a : menu->actions())
                offered << a->text();
            QTest::keyClick(menu, Qt::Key_Down); // the second entry
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        h.makeUnsavedChange();
        h.prompts.confirmAnswers = {true};
        QTest::keyClick(h.window->grid(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(offered, (QStringList{QDir::toNativeSeparators(first), QDir::toNativeSeparators(second)}));
        // The boxes of the four syncs are still in the record. Opening the recent file adds the
        // question and then the report, which puts the question second from the end.
        QCOMPARE(h.prompts.boxes.at(h.prompts.boxes.size() - 2),
                 (RecordingPrompts::Box{"confirm", kQuestion}));
        QCOMPARE(h.window->statusText(), QDir::toNativeSeparators(second));
        QCOMPARE(h.list().RowCount(), 3);
    }
};

// Supplies main() with a QApplication, which the windows need. The test class is defined in this
// .cpp, so its moc output is included below it.
QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
