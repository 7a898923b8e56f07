#include "FileWork.h"
#include "FilterBar.h"
#include "GridRows.h"
#include "ListBuilders.h"
#include "WindowHarness.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("Current services will be loose, proceed anyway ? ");

// A playlist that arrives as slowly as the test lets it: a named pipe the test writes into.
// The read goes on for as long as the test holds the pipe open, far past the window's wait.
class SlowFile
{
public:
    explicit SlowFile(const QString& path) : m_path(path)
    {
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) qFatal("cannot make the pipe");
        // Open for writing and reading, so neither side waits for the other to open it.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) qFatal("cannot open the pipe");
    }
    ~SlowFile() { close(); }

    // Blocks while the pipe is full: the read on the worker drains it.
    void write(const QByteArray& bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0) qFatal("cannot write the pipe");
            done += n;
        }
    }
    // The end of the file.
    void close()
    {
        if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

// Entries "P<i>" from first on, one playlist's worth after its header.
QByteArray playlistEntries(int first, int count)
{
    QByteArray text;
    for (int i = first; i < first + count; ++i)
        text += "#EXTINF:-1,P" + QByteArray::number(i) + "\nhttp://h/" + QByteArray::number(i) + "\n";
    return text;
}

QProgressDialog* progressOf(WindowHarness& h)
{
    return h.window->findChild<QProgressDialog*>(QStringLiteral("fileProgress"));
}

// The window as a user has it: work that outlasts the short wait goes on without it.
struct Window : WindowHarness
{
    Window()
    {
        FileWork::setWaitMs(FileWork::defaultWaitMs);
        window->show();
    }
};

void clickToolbar(WindowHarness& h, const char* action)
{
    QTest::mouseClick(h.window->toolbar()->widgetForAction(h.window->action(action)), Qt::LeftButton);
}

int headerViews()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<QHeaderView*>(widget) != nullptr;
    return count;
}

// Row headers grown in steps of a few rows, so a small read is taken as a large one is.
struct SmallSteps
{
    SmallSteps() { GridRows::setStepRows(64); }
    ~SmallSteps() { GridRows::setStepRows(GridRows::defaultStepRows); }
};

// Cancel, clicked while a row header for the read is being grown beside the grid.
struct CancelOnHeader : QObject
{
    explicit CancelOnHeader(QPushButton& button) : cancel(button) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && !clicked)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (clicked) return;
                    clicked = true;
                    QTest::mouseClick(&cancel, Qt::LeftButton);
                },
                Qt::QueuedConnection);
        return false;
    }
    QPushButton& cancel;
    bool clicked = false;
};

} // namespace

class FileWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelOfALongReadLeavesTheListAsItWas_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("whileRowsReadied");
        QTest::newRow("open") << false << false << false;
        QTest::newRow("open, modified") << false << true << false;
        QTest::newRow("sync, modified") << true << true << false;
        QTest::newRow("open, while the grid's rows are readied") << false << false << true;
    }
    void cancelOfALongReadLeavesTheListAsItWas()
    {
        QFETCH(bool, sync);
        QFETCH(bool, modified);
        QFETCH(bool, whileRowsReadied);
        SmallSteps steps;
        Window h;
        const int headers = headerViews();
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        readNumbered(h.document(), 3);
        h.list().setSelectedRow(1);
        if (modified) h.makeUnsavedChange();
        const std::vector<Service> before = h.list().services();
        const QString status = h.window->statusText();
        h.prompts.confirmAnswers = {true};
        SlowFile file(h.path("slow.m3u"));
        h.chooser.pick(file.path(), 2);

        clickToolbar(h, sync ? "btnsync" : "btnopen");
        file.write("#EXTM3U\n" + playlistEntries(0, 50000));
        // The keys that would change the list meanwhile are held off.
        QTest::keyClick(h.window->grid(), Qt::Key_Delete);
        QTRY_VERIFY(progressOf(h) && progressOf(h)->isVisible());
        QProgressDialog* box = progressOf(h);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY2(box->labelText().contains(file.path()) && box->labelText().contains("MiB"),
                 qPrintable(box->labelText()));
        auto* cancel = box->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        CancelOnHeader cancelOnHeader(*cancel);
        if (whileRowsReadied)
            h.window->grid()->installEventFilter(&cancelOnHeader);
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
        file.close(); // a read waiting for more sees the end, then the Cancel
        QTRY_VERIFY(!FileWork::running(*h.window));
        QCOMPARE(cancelOnHeader.clicked, whileRowsReadied);
        QTRY_COMPARE(headerViews(), headers); // none readied for the read is left behind

        QCOMPARE(h.list().services(), before);
        QCOMPARE(h.list().SelectedRow(), 1);
        QCOMPARE(h.document().ListModified(), modified);
        QCOMPARE(h.window->statusText(), status);
        QCOMPARE(h.prompts.texts(), modified ? QStringList{kQuestion} : QStringList{});
        QVERIFY(!progressOf(h));
        // The window takes the keys again.
        QTRY_VERIFY(QApplication::focusWidget());
        h.list().setSelectedRow(0);
        h.prompts.confirmAnswers = {true};
        QTest::keyClick(h.window->grid(), Qt::Key_Delete);
        QCOMPARE(h.list().RowCount(), 2);
    }

    // However the grid's row header comes to hold the rows read (grown beside the grid first, or
    // following its model), the grid shows them as before: one hidden fixed section a row, the
    // keys moving over them, the selection and the filter right.
    void aLongReadLeavesTheGridRight_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastShown");
        QTest::newRow("open into an empty window") << 0 << false << "" << 300 << "P299";
        QTest::newRow("open over a loaded list") << 100 << false << "" << 300 << "P299";
        QTest::newRow("open over a longer list") << 500 << false << "" << 300 << "P299";
        QTest::newRow("open while filtering") << 100 << false << "S1" << 300 << "P299";
        QTest::newRow("sync while filtering") << 100 << true << "P2" << 400 << "P299";
    }
    void aLongReadLeavesTheGridRight()
    {
        QFETCH(int, before);
        QFETCH(bool, sync);
        QFETCH(QString, filter);
        QFETCH(int, rows);
        QFETCH(QString, lastShown);
        SmallSteps steps;
        Window h;
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        readNumbered(h.document(), before);
        QTableView* grid = h.window->grid();
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        const int headers = headerViews();
        if (!filter.isEmpty()) {
            h.window->action("actFilter")->trigger();
            QTest::keyClicks(h.window->filterBar()->edit(), filter);
        }
        SlowFile file(h.path("slow.m3u"));
        h.chooser.pick(file.path(), 2);

        clickToolbar(h, sync ? "btnsync" : "btnopen");
        file.write("#EXTM3U\n" + playlistEntries(0, 300));
        file.close();
        QTRY_VERIFY(!FileWork::running(*h.window));

        QCOMPARE(h.list().RowCount(), rows);
        QAbstractItemModel* shown = grid->model();
        QHeaderView* header = grid->verticalHeader();
        QCOMPARE(header->model(), shown);
        QCOMPARE(header->selectionModel(), grid->selectionModel());
        QCOMPARE(header->count(), shown->rowCount());
        QVERIFY(header->isHidden());
        QCOMPARE(header->defaultSectionSize(), rowHeight);
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(header->length(), rowHeight * shown->rowCount());
        QTRY_COMPARE(headerViews(), headers); // the headers replaced are gone

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        const int last = shown->rowCount() - 1;
        QCOMPARE(grid->currentIndex().row(), last);
        QCOMPARE(h.list().at(h.list().SelectedRow()).name, lastShown);
        QVERIFY(
            grid->viewport()->rect().contains(grid->visualRect(shown->index(last, ServiceList::ColName))));
        QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(h.window->selectedRows().size(), size_t(2));
        QCOMPARE(h.window->selectedRows().back(), h.list().RowCount() - 1);
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(grid->rowAt(0), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(h.list().SelectedRow(), sync ? 102 : 0); // the first row holding "P2"
    }

    // A read that outlasts the wait is taken as one that did not: its boxes after it, in their order.
    void aLongReadIsTakenWithItsBoxesInOrder()
    {
        Window h;
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        SlowFile file(h.path("slow.m3u"));
        h.chooser.pick(file.path(), 2);

        clickToolbar(h, "btnopen");
        file.write("#EXTM3U\nstray line\n" + playlistEntries(0, 20000));
        QTRY_VERIFY(progressOf(h) && progressOf(h)->isVisible());
        QVERIFY(h.prompts.boxes.isEmpty());
        file.close();
        QTRY_VERIFY(!FileWork::running(*h.window));

        QCOMPARE(h.list().RowCount(), 20000);
        QCOMPARE(h.list().at(19999).name, QStringLiteral("P19999"));
        QCOMPARE(h.prompts.kinds(), (QStringList{"information", "information"}));
        QCOMPARE(h.prompts.texts()[0], QStringLiteral("Service added   : 20000\r\nService updated : 0"));
        QVERIFY2(h.prompts.texts()[1].contains("stray line"), qPrintable(h.prompts.texts()[1]));
        QCOMPARE(h.window->statusText(), file.path());
        QVERIFY(!h.document().ListModified());
    }
};

QTEST_MAIN(FileWorkTest)
#include "FileWorkTest.moc"
