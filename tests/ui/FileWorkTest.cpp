#include "FileWork.h"
#include "ListBuilders.h"
#include "WindowHarness.h"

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

} // namespace

class FileWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelOfALongReadLeavesTheListAsItWas_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("modified");
        QTest::newRow("open") << false << false;
        QTest::newRow("open, modified") << false << true;
        QTest::newRow("sync, modified") << true << true;
    }
    void cancelOfALongReadLeavesTheListAsItWas()
    {
        QFETCH(bool, sync);
        QFETCH(bool, modified);
        Window h;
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
        QTest::mouseClick(cancel, Qt::LeftButton);
        file.close(); // a read waiting for more sees the end, then the Cancel
        QTRY_VERIFY(!FileWork::running(*h.window));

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
