/*
 * Drives real QFileDialog windows through WidgetFileChooser and checks what the user sees and what
 * comes back. Since execute returns only when its dialog has ended, each test first sets up an
 * onNext handler, which inspects the dialog, makes a choice and accepts or rejects it. The
 * handlers copy what they see into locals, compared once execute has returned. The settings struct
 * carries a choice from one use to the next, and a QSettings store carries the folder from one
 * chooser to another.
 */
#include "WidgetFileChooser.h"
#include "NextWidget.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Labels and patterns alternate, parted by bars, so these eight pieces make four entries.
const QString kOpenFilter =
    QStringLiteral("Quobe Velta format|*.uiptv|M3u format|*.m3u|Quobe TM210 format|*.cfg|"
                   "Text format|*.txt");

// Calls the slot by name. The dialog lives in the calling thread, so the slot has run by the time
// this returns, and callers may look at the dialog's state right after.
void press(QDialog* dialog, const char* slot)
{
    QMetaObject::invokeMethod(dialog, slot);
}

} // namespace

// The file dialogs themselves, as the user meets them.
class WidgetFileChooserTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QWidget mainWindow;

private slots:
    void initTestCase()
    {
        // Without a frame, the window's corner and its frame's corner are the same point, the one
        // the open dialog is compared with.
        mainWindow.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        mainWindow.resize(729, 507);
        mainWindow.move(100, 80);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }

    void openDialogStartsAtTheCornerWithItsEntryAndFile()
    {
        WidgetFileChooser chooser(&mainWindow);
        OpenDialog settings{kOpenFilter, 1, {}};
        const QString typed = folder.filePath("typed but missing.cfg");
        QPoint at;
        QStringList filters;
        QString firstEntry;
        {
            // The block ends this watch before the second execute sets up its own.
            const auto watch = onNext<QFileDialog>([&](QFileDialog* d) {
                at = d->pos();
                filters = d->nameFilters();
                firstEntry = d->selectedNameFilter();
                QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
                QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
                QCOMPARE(d->fileMode(), QFileDialog::AnyFile); // a missing file is accepted
                d->selectNameFilter(filters[2]);
                d->selectFile(typed);
                press(d, "accept");
            });
            QVERIFY(chooser.execute(settings));
        }
        QCOMPARE(at, mainWindow.frameGeometry().topLeft());
        QCOMPARE(filters, (QStringList{"Quobe Velta format (*.uiptv)", "M3u format (*.m3u)",
                                       "Quobe TM210 format (*.cfg)", "Text format (*.txt)"}));
        QCOMPARE(firstEntry, filters[0]);
        QCOMPARE(settings.FileName, typed);
        // FilterIndex counts from 1, while the list counts from 0: filters[2], the cfg entry,
        // comes back as 3.
        QCOMPARE(settings.FilterIndex, 3);

        // The next use starts with that entry and file; a cancel changes neither.
        QString entry;
        QStringList files;
        {
            const auto watch = onNext<QFileDialog>([&](QFileDialog* d) {
                entry = d->selectedNameFilter();
                files = d->selectedFiles();
                // Picks another entry before rejecting, so that a cancel which wrote its state
                // back would show up as FilterIndex 1.
                d->selectNameFilter(filters[0]);
                press(d, "reject");
            });
            QVERIFY(!chooser.execute(settings));
        }
        QCOMPARE(entry, filters[2]);
        QCOMPARE(files, QStringList{typed});
        QCOMPARE(settings.FileName, typed);
        QCOMPARE(settings.FilterIndex, 3);
    }

    void saveDialogAddsTheExtensionAndAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        // With no file there is no question, so the replace value plays no part in this row.
        QTest::newRow("new file") << false << false;
        QTest::newRow("existing, No") << true << false;
        QTest::newRow("existing, Yes") << true << true;
    }
    void saveDialogAddsTheExtensionAndAsksBeforeReplacing()
    {
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString target = dir.filePath("Farlintex.uiptv");
        if (exists) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        WidgetFileChooser chooser(&mainWindow);
        SaveDialog settings{"Farlintex", "uiptv", "Quobe Velta Kivora|*.uiptv", dir.path()};
        QStringList filters;
        QStringList proposed;
        QString question;
        bool stayedOpen = false;
        // Declared outside the handler that fills it, so the watch for the question lasts until
        // the test ends.
        std::unique_ptr<QTimer> answerWatch;
        const auto watch = onNext<QFileDialog>([&](QFileDialog* d) {
            filters = d->nameFilters();
            proposed = d->selectedFiles();
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(d->defaultSuffix(), QStringLiteral("uiptv"));
            // Must be set up before accept: the question is asked and answered inside that call,
            // which would otherwise wait for an answer.
            answerWatch = onNext<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            press(d, "accept");
            // After No the file dialog is still open, and execute would not return unless it is
            // rejected here.
            stayedOpen = d->isVisible();
            if (stayedOpen) press(d, "reject");
        });
        // A new file gives true, an existing one with No gives false, and with Yes true.
        QCOMPARE(chooser.execute(settings), !exists || replace);
        QCOMPARE(filters, QStringList{"Quobe Velta Kivora (*.uiptv)"});
        // The name went in as "Farlintex"; the dialog already proposes it with the extension, in
        // the given folder.
        QCOMPARE(proposed, QStringList{target});
        // Without a question the string stays empty, which matches exists being false.
        QCOMPARE(question.contains("already exists"), exists);
        QCOMPARE(stayedOpen, exists && !replace);
        if (!exists || replace) {
            QCOMPARE(settings.FileName, target);
            QCOMPARE(settings.Folder, dir.path());
        }
    }

    // What a choice leaves in the store is where the same dialog starts in the next run, as long
    // as that folder is still there.
    void eachDialogStartsInTheFolderOfItsLastChoice()
    {
        QTemporaryDir storeDir, openDir, saveDir;
        // Declared after its folder, so it is destroyed, and writes what is pending, before the
        // folder is deleted.
        QSettings store(storeDir.filePath("k.ini"), QSettings::IniFormat);
        const WidgetFileChooser::Store kept = [&store] { return &store; };
        const QString opened = openDir.filePath("list.m3u");
        {
            // This chooser ends with the block. The next one shares only the store with it, so a
            // folder it knows must have come from there.
            WidgetFileChooser run(&mainWindow, kept);
            OpenDialog open{kOpenFilter, 1, {}};
            const auto watch = onNext<QFileDialog>([&](QFileDialog* d) {
                d->selectFile(opened);
                press(d, "accept");
            });
            QVERIFY(run.execute(open));
            // Opening and saving use different folders, so a single remembered folder for both
            // would fail the checks below.
            SaveDialog save{"Farlintex", "uiptv", "Quobe Velta Kivora|*.uiptv", {}};
            const auto saveWatch = onNext<QFileDialog>([&](QFileDialog* d) {
                d->selectFile(saveDir.filePath("Farlintex.uiptv"));
                press(d, "accept");
            });
            QVERIFY(run.execute(save));
        }
        WidgetFileChooser next(&mainWindow, kept);
        // Takes either kind of settings, notes the folder the dialog opens in, and rejects it so
        // that no new choice is made between the checks.
        const auto startsIn = [&](auto settings) {
            QString folder;
            const auto watch = onNext<QFileDialog>([&](QFileDialog* d) {
                folder = d->directory().absolutePath();
                press(d, "reject");
            });
            next.execute(settings);
            return folder;
        };
        QCOMPARE(startsIn(OpenDialog{kOpenFilter, 1, {}}), QDir(openDir.path()).absolutePath());
        QCOMPARE(startsIn(SaveDialog{"Farlintex", "uiptv", "Quobe Velta Kivora|*.uiptv", {}}),
                 QDir(saveDir.path()).absolutePath());
        // The stored folder is now gone from the disk. The check asks only that the dialog starts
        // somewhere else, not where.
        QVERIFY(saveDir.remove());
        QVERIFY(startsIn(SaveDialog{"Farlintex", "uiptv", "Quobe Velta Kivora|*.uiptv", {}}) !=
                saveDir.path());
    }
};

QTEST_MAIN(WidgetFileChooserTest)
#include "WidgetFileChooserTest.moc"
