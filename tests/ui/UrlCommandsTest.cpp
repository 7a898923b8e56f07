#include "UrlCommands.h"
#include "FileWork.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "RecentUrls.h"
#include "UrlDialog.h"
#include "WindowHarness.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>

namespace {

QByteArray playlist(const QList<QByteArray>& names)
{
    QByteArray out = "#EXTM3U\n";
    for (const QByteArray& name : names)
        out += "#EXTINF:-1," + name + "\nhttp://streams.example/" + name + ".ts\n";
    return out;
}

UrlDialog* urlDialog()
{
    return qobject_cast<UrlDialog*>(QApplication::activeModalWidget());
}

} // namespace

// Open URL and Sync URL as a user works them: the keys, the typed URL, the recent list.
class UrlCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<LogCapture> log;

    // Presses the keys on the window, then runs answer on the URL dialog that opens.
    void command(const QKeySequence& keys, std::function<void(QDialog&, QComboBox&)> answer)
    {
        // Offscreen, no window manager gives the window back its activation when a box closes.
        h->window->activateWindow();
        QTRY_VERIFY(h->window->isActiveWindow());
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            const auto answerDialog = [&] {
                QTRY_VERIFY(urlDialog());
                auto* field = urlDialog()->findChild<QComboBox*>(QStringLiteral("urlField"));
                QVERIFY(field);
                QTRY_COMPARE(QApplication::focusWidget(), field);
                answer(*urlDialog(), *field);
                answered = true;
            };
            answerDialog();
            // A failed check leaves no dialog behind to hold the test.
            if (UrlDialog* left = urlDialog()) left->reject();
        });
        QTest::keySequence(h->window.get(), keys);
        QVERIFY(answered);
    }

    static void type(QDialog&, QComboBox& field, const QString& url)
    {
        QTest::keyClicks(&field, url);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    QString withSecrets(const QString& path) const
    {
        return server->url(path + "?username=joe&password=hunter2&token=t0ken9")
            .replace("://", "://joe:pa55word@");
    }
    static QString masked(const QString& url)
    {
        return QString(url)
            .replace("joe:pa55word@", "…@")
            .replace("password=hunter2", "password=…")
            .replace("token=t0ken9", "token=…");
    }

    QString settingsFile() const
    {
        QFile f(QSettings(QSettings::IniFormat, QSettings::UserScope, "Kivora", "Kivora").fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void init()
    {
        h = std::make_unique<WindowHarness>();
        server = std::make_unique<LoopbackHttpServer>();
        h->window->show();
        QVERIFY(QTest::qWaitForWindowActive(h->window.get()));
        log = std::make_unique<LogCapture>();
    }
    void cleanup()
    {
        log.reset();
        h.reset();
        server.reset();
    }

    // The password and the token reach neither a box, the status strip, the settings nor
    // the log, and the recent list gives the whole URL back within the session.
    void openAndSyncByKeysKeepTheCredentialsOutOfSight()
    {
        server->setList(playlist({"News", "Sport"}));
        const QString first = withSecrets("/list/gzip/get.php");
        command(Qt::CTRL | Qt::Key_U, [&](QDialog& d, QComboBox& f) { type(d, f, first); });
        QTRY_COMPARE(h->names(), (QStringList{"News", "Sport"}));
        QCOMPARE(h->window->statusText(), masked(first));
        QCOMPARE(h->prompts.texts(), QStringList{importReportText(2, 0)});

        server->setList(playlist({"Sport", "Movies"}));
        h->prompts.clear();
        command(Qt::CTRL | Qt::ALT | Qt::Key_U, [&](QDialog&, QComboBox& f) {
            QCOMPARE(f.count(), 1);
            QCOMPARE(f.itemText(0), masked(first));
            QTest::keyClick((&f), Qt::Key_Down); // the URL read last
            QCOMPARE(f.currentText(), masked(first));
            QTest::keyClick((&f), Qt::Key_Return);
        });
        QTRY_COMPARE(h->names(), (QStringList{"News", "Sport", "Movies"}));
        QCOMPARE(h->prompts.texts(), QStringList{importReportText(1, 1)});

        h->prompts.clear();
        const QString missing = withSecrets("/status/404");
        command(Qt::CTRL | Qt::ALT | Qt::Key_U, [&](QDialog& d, QComboBox& f) { type(d, f, missing); });
        QTRY_COMPARE(h->prompts.boxes.size(), 1);
        QCOMPARE(h->prompts.texts(), QStringList{"Cannot open URL \"" + masked(missing) +
                                                 "\". The server answered 404 Not Found."});
        QCOMPARE(h->names(), (QStringList{"News", "Sport", "Movies"}));
        QCOMPARE(h->window->statusText(), masked(first));

        const QString seen = log->text() + h->prompts.texts().join('\n') + settingsFile();
        QVERIFY2(log->text().contains("kivora.fetch"), qPrintable(log->text()));
        QVERIFY(settingsFile().contains("password=…"));
        for (const char* secret : {"hunter2", "pa55word", "t0ken9"})
            QVERIFY2(!seen.contains(QLatin1String(secret)), secret);
    }

    // Open asks its question first; the dialog's OK takes only an http or https URL.
    void theQuestionComesFirstAndOkWantsAnHttpUrl()
    {
        h->makeUnsavedChange();
        h->prompts.confirmAnswers = {false};
        QTest::keySequence(h->window.get(), Qt::CTRL | Qt::Key_U);
        QCOMPARE(h->prompts.texts(), QStringList{ListDocument::proceedQuestion()});
        QVERIFY(!urlDialog());

        h->prompts.confirmAnswers = {true};
        command(Qt::CTRL | Qt::Key_U, [](QDialog& d, QComboBox& f) {
            auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QVERIFY(!ok->isEnabled());
            QTest::keyClicks((&f), "ftp://host/list.m3u");
            QVERIFY(!ok->isEnabled());
            f.clearEditText();
            QTest::keyClicks((&f), "https://host/list.m3u");
            QVERIFY(ok->isEnabled());
            QTest::keyClick((&f), Qt::Key_Escape);
        });
        QVERIFY(h->document().ListModified());
        QCOMPARE(h->window->statusText(), QStringLiteral("No File Open"));
    }

    // A read that waits on the network shows its progress box; Cancel ends the wait at once and
    // leaves the list as it was.
    void cancelEndsAReadThatWaitsOnTheNetwork()
    {
        server->setList(playlist({"News"}));
        command(Qt::CTRL | Qt::Key_U,
                [&](QDialog& d, QComboBox& f) { type(d, f, server->url("/list/plain/a.m3u")); });
        QTRY_COMPARE(h->names(), QStringList{"News"});
        h->prompts.clear();
        FileWork::setWaitMs(FileWork::defaultWaitMs); // the window as a user has it
        server->setList(playlist({"Sport", "Movies", "Kids"}));
        const QString stalled = server->url("/list/stall/b.m3u"); // half the list, then nothing for 30 s
        command(Qt::CTRL | Qt::ALT | Qt::Key_U, [&](QDialog& d, QComboBox& f) { type(d, f, stalled); });
        QProgressDialog* box = nullptr;
        QTRY_VERIFY((box = h->window->findChild<QProgressDialog*>(QStringLiteral("fileProgress"))) &&
                    box->isVisible());
        QVERIFY2(box->labelText().contains(stalled), qPrintable(box->labelText()));
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!FileWork::running(*h->window));
        QCOMPARE(h->names(), QStringList{"News"});
        QCOMPARE(h->prompts.texts(), QStringList{});
        QCOMPARE(h->window->statusText(), server->url("/list/plain/a.m3u"));
    }

    // Without a credential store, a new session offers the URL masked, and asks for the password.
    void aNewSessionWithoutAStoreOffersTheUrlMasked()
    {
        server->setList(playlist({"News"}));
        const QString url = withSecrets("/list/plain/list.m3u");
        command(Qt::CTRL | Qt::Key_U, [&](QDialog& d, QComboBox& f) { type(d, f, url); });
        QTRY_COMPARE(h->names(), QStringList{"News"});
        RecentUrls again(h->global.SettingsRegistry, nullptr);
        QCOMPARE(again.shown(), QStringList{masked(url)});
        QCOMPARE(again.whole(masked(url)), masked(url));
        UrlDialog dialog(QStringLiteral("Open URL"), again, nullptr);
        auto* field = dialog.findChild<QComboBox*>(QStringLiteral("urlField"));
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("urlHint"));
        QVERIFY(hint->isHidden());
        field->setCurrentIndex(0);
        QVERIFY(!hint->isHidden());
    }
};

QTEST_MAIN(UrlCommandsTest)
#include "UrlCommandsTest.moc"
