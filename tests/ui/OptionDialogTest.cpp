/*
 * Runs the options dialog against a real ini file while the credential store is out of reach.
 * init() prepares the store, a Global that points to it and a PasswordStore; showDialog() builds a
 * dialog on these, which fills itself from Global when shown. Save carries the fields to Global
 * and the store, and a dialog that closes deletes itself, which the tests see as a QPointer
 * turning null. They then compare Global, the stored values and the raw bytes of the file. The
 * last test opens the dialog from the main window, with a Global and prompts of its own.
 */
#include "Global.h"
#include "HeaderPanel.h"
#include "PasswordStore.h"
#include "RecordingPrompts.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_option.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

// The dialog with no credential store reachable: the session-only password path.
class OptionDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Owns the settings object; Global gets a plain pointer to it in init() and must not be used
    // for settings after it is gone.
    std::unique_ptr<QSettings> store;
    std::unique_ptr<Global> g;
    // A plain member that lives through all the tests, so init() empties it; otherwise boxes of
    // one test would be counted in the next.
    RecordingPrompts prompts;
    // Remembers whether the credential store could be reached. A new one for each test makes every
    // test start without that knowledge.
    std::unique_ptr<PasswordStore> passwords;

    // The dialog has no parent and deletes itself when it closes, at which point the returned
    // pointer reads null. A test that leaves it open has to delete it.
    QPointer<TForm_option> showDialog()
    {
        auto* dialog = new TForm_option(*g, prompts, *passwords, nullptr);
        dialog->show();
        return dialog;
    }

    // The bytes as they stand in the file, so that a search finds a text under whatever key it was
    // written. A file that does not open gives an empty array.
    QByteArray storeFile() const
    {
        QFile f(store->fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Looks a key up through a second QSettings on the same path. A missing key also gives an
    // empty string, so a test that must tell the two apart asks contains().
    QString stored(const char* name) const
    {
        return QSettings(store->fileName(), QSettings::IniFormat).value(QLatin1String(name)).toString();
    }

    // Follows the focus chain past widgets that Tab does not stop at, such as labels. The chain is
    // a ring, so the loop ends as long as one widget in it accepts Tab.
    static QWidget* nextTabStop(QWidget* from)
    {
        QWidget* w = from->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        return w;
    }

    // Save finishes only after the password store has answered, so the event loop has to run until
    // the dialog is gone. The pointer is passed by reference because the wait watches it turn
    // null. A timeout returns from this helper alone: the failure is recorded and the caller goes
    // on.
    static void saveAndWait(QPointer<TForm_option>& dialog)
    {
        dialog->NxBu_IPTV_save->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
    }

private slots:
    // Runs once, before the first init(), so the address is in place before a PasswordStore
    // exists. Qt keeps the session bus connection it opens first, and a later change would come
    // too late.
    void initTestCase()
    {
        // A session bus that is not there: the credential store cannot be reached.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus");
    }

    void init()
    {
        // The environment comes first because it decides where the settings store is opened.
        env = std::make_unique<TestEnvironment>();
        store = SettingsStore::open();
        g = std::make_unique<Global>();
        g->SettingsRegistry = store.get();
        passwords = std::make_unique<PasswordStore>();
        prompts.clear();
    }

    void layout()
    {
        QPointer<TForm_option> d = showDialog();
        QCOMPARE(d->size(), QSize(350, 214));
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(d->NxHp_Main->geometry(), QRect(0, 0, 350, 214));
        QCOMPARE(d->NxHp_Main->stripHeight(), 29);
        QCOMPARE(d->NxHp_Main->caption(), QStringLiteral("Kivora - Options"));
        QCOMPARE(d->font().pixelSize(), 11);
        const QList<QPair<QLabel*, QString>> labels{{d->NxLabel10, "Host"},
                                                    {d->NxLabel1, "Port"},
                                                    {d->NxLabel2, "UserName"},
                                                    {d->NxLabel3, "Password"}};
        for (const auto& [label, text] : labels)
            QCOMPARE(label->text(), text);
        QCOMPARE(d->NxLabel10->buddy(), d->NxEd_FTP_Host);
        QCOMPARE(d->NxLabel3->buddy(), d->NxEd_FTP_pwd);
        // The trailing blanks are part of the text and count in the comparison.
        QCOMPARE(d->NxCb_passsive->text(), QStringLiteral("Passive    "));
        QCOMPARE(d->NxEd_FTP_Host->geometry(), QRect(15, 58, 148, 21));
        QCOMPARE(d->NxEd_FTP_port->geometry(), QRect(190, 58, 59, 21));
        QCOMPARE(d->NxEd_FTP_user->geometry(), QRect(15, 106, 148, 21));
        QCOMPARE(d->NxEd_FTP_pwd->geometry(), QRect(190, 106, 148, 21));
        QCOMPARE(d->NxCb_passsive->geometry(), QRect(263, 58, 75, 21));
        QCOMPARE(d->NxBu_IPTV_save->geometry(), QRect(14, 152, 140, 41));
        QCOMPARE(d->NxBu_IPTV_cancel->geometry(), QRect(190, 152, 140, 41));
        QCOMPARE(d->NxBu_IPTV_save->text(), QStringLiteral("Save"));
        QCOMPARE(d->NxBu_IPTV_cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(d->NxBu_IPTV_save->iconSize(), QSize(32, 32));
        // The password is never shown as typed.
        QCOMPARE(d->NxEd_FTP_pwd->echoMode(), QLineEdit::Password);

        // Tab starts at the two buttons and only then goes through the fields, ending at the check
        // box.
        const QList<QWidget*> order{d->NxBu_IPTV_save, d->NxBu_IPTV_cancel, d->NxEd_FTP_Host,
                                    d->NxEd_FTP_port,  d->NxEd_FTP_user,    d->NxEd_FTP_pwd,
                                    d->NxCb_passsive};
        // Compares neighbours, so seven widgets give six steps, from Save to Cancel up to the
        // password and the check box.
        for (qsizetype i = 1; i < order.size(); ++i)
            QCOMPARE(nextTabStop(order[i - 1]), order[i]);
        // Nothing closed this dialog, so it does not delete itself.
        delete d;
    }

    void showFillsFromTheSettings_data()
    {
        QTest::addColumn<QString>("passive");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        // Only the exact text "1" ticks the box; any other word, like an empty value, leaves it
        // clear.
        QTest::newRow("a word") << "yes" << false;
        QTest::newRow("empty") << "" << false;
    }
    void showFillsFromTheSettings()
    {
        QFETCH(QString, passive);
        QFETCH(bool, ticked);
        g->FtpHost = "192.0.2.7";
        g->FtpPort = "2121";
        g->FtpUser = "root";
        g->FtpPassword = "pw";
        g->FtpPassive = passive;
        QPointer<TForm_option> d = showDialog();
        QCOMPARE(d->NxEd_FTP_Host->text(), QStringLiteral("192.0.2.7"));
        QCOMPARE(d->NxEd_FTP_port->text(), QStringLiteral("2121"));
        QCOMPARE(d->NxEd_FTP_user->text(), QStringLiteral("root"));
        QCOMPARE(d->NxEd_FTP_pwd->text(), QStringLiteral("pw"));
        QCOMPARE(d->NxCb_passsive->isChecked(), ticked);
        delete d;
    }

    void saveWritesTheSettingsAsTypedAndKeepsThePasswordOutOfTheFile_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("passive");
        QTest::newRow("ticked") << true << "1";
        QTest::newRow("clear") << false << "0";
    }
    void saveWritesTheSettingsAsTypedAndKeepsThePasswordOutOfTheFile()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, passive);
        // Neither "1" nor "0", so both rows prove that the save replaced the value.
        g->FtpPassive = "yes";
        QPointer<TForm_option> d = showDialog();
        // Blanks around the host, a port that is no number and an empty user name: each would be
        // altered or refused if the save checked its input.
        d->NxEd_FTP_Host->setText(" 192.0.2.9 ");
        d->NxEd_FTP_port->setText("21x");
        d->NxEd_FTP_user->setText("");
        d->NxEd_FTP_pwd->setText("s3cr3t-pw");
        d->NxCb_passsive->setChecked(ticked);
        saveAndWait(d);

        // Nothing is trimmed or checked.
        QCOMPARE(g->FtpHost, QStringLiteral(" 192.0.2.9 "));
        QCOMPARE(g->FtpPort, QStringLiteral("21x"));
        QCOMPARE(g->FtpUser, QString());
        QCOMPARE(g->FtpPassive, passive);
        QCOMPARE(g->FtpPassword, QStringLiteral("s3cr3t-pw"));
        QCOMPARE(stored(kFtpHost), QStringLiteral(" 192.0.2.9 "));
        QCOMPARE(stored(kFtpPort), QStringLiteral("21x"));
        QCOMPARE(stored(kFtpPassive), passive);
        // value() gives an empty string for a missing key as well, so only contains() shows that
        // the empty user name was really written.
        QVERIFY(QSettings(store->fileName(), QSettings::IniFormat).contains(kFtpUser));
        // Neither the password nor even its key may be in the file, so a save leaves no empty
        // entry behind either.
        QVERIFY(!storeFile().contains("s3cr3t-pw"));
        QVERIFY(!storeFile().contains(kFtpPwd));
    }

    void withoutACredentialStoreThePasswordLastsTheSessionAndTheUserIsToldOnce()
    {
        // In the first round the note is hidden and the save brings the warning. That failure is
        // remembered in `passwords`, so the second round shows the note from the start and saves
        // without a further box.
        for (const QString pw : {"first", "second"}) {
            QPointer<TForm_option> d = showDialog();
            // The failed save of the first round showed there is no store.
            QCOMPARE(d->sessionNote->isVisible(), pw == u"second");
            d->NxEd_FTP_pwd->setText(pw);
            saveAndWait(d);
            // The dialog is gone by now; the password lives on in Global for the rest of the
            // session.
            QCOMPARE(g->FtpPassword, pw);
        }
        // The whole list is compared, so a second warning in round two would fail here.
        QCOMPARE(prompts.kinds(), QStringList{"warning"});
        QCOMPARE(prompts.texts().first(),
                 QStringLiteral("The password can not be remembered: no credential store is available. "
                                "Kivora keeps it until it closes."));
        QVERIFY(!storeFile().contains("first"));
        QVERIFY(!storeFile().contains("second"));
    }

    void withoutACredentialStoreANoteUnderThePasswordSaysSo()
    {
        // Before the store has answered, nothing is claimed.
        QPointer<TForm_option> d = showDialog();
        QVERIFY(d->sessionNote->isHidden());
        delete d;

        bool answered = false;
        // The answer comes later through the event loop, which the wait below keeps running. Once
        // it has come, `passwords` knows that the store is out of reach.
        passwords->read(this, [&answered](PasswordStore::Lookup lookup, const QString&) {
            QCOMPARE(lookup, PasswordStore::Lookup::Unreachable);
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
        // A new dialog, because the note is set from what is known when the dialog is shown.
        d = showDialog();
        QVERIFY(d->sessionNote->isVisible());
        QCOMPARE(d->sessionNote->text(), QStringLiteral("Kept only until Kivora closes"));
        // The note has to fit between the password field and the buttons. The field covers y 106
        // to 126 and Save starts at 152, so the note may use 127 to 151.
        const QRect note = d->sessionNote->geometry();
        QCOMPARE(note.left(), d->NxEd_FTP_pwd->geometry().left());
        QVERIFY(note.top() > d->NxEd_FTP_pwd->geometry().bottom());
        QVERIFY(note.bottom() < d->NxBu_IPTV_save->geometry().top());
        QVERIFY(d->rect().contains(note));
        // A label cuts a text that is too long without any sign, so the width the text needs is
        // compared with the width it has.
        QVERIFY2(d->sessionNote->sizeHint().width() <= note.width(), "the note is cut");
        delete d;
    }

    void aClearTextPasswordFromAnEarlierVersionIsUsedThenRemovedAtSave()
    {
        store->setValue(kFtpPwd, "legacy-pw");
        // Puts the clear text into the file first, so that the checks at the end show a removal.
        store->sync();
        SettingsStore::readFtpSettings(*store, *g);
        QCOMPARE(g->FtpPassword, QStringLiteral("legacy-pw"));
        QPointer<TForm_option> d = showDialog();
        QCOMPARE(d->NxEd_FTP_pwd->text(), QStringLiteral("legacy-pw"));
        // Saved without touching a field: the password is taken out of the file though the user
        // did not type it again. With no credential store it then remains in Global.
        saveAndWait(d);
        QCOMPARE(g->FtpPassword, QStringLiteral("legacy-pw"));
        QVERIFY(!storeFile().contains("legacy-pw"));
        QVERIFY(!storeFile().contains(kFtpPwd));
    }

    void cancelChangesNothing()
    {
        g->FtpHost = "old-host";
        store->setValue(kFtpHost, "old-host");
        store->sync();
        QPointer<TForm_option> d = showDialog();
        // One field is changed by key events and one by setText(), and neither change may outlive
        // Cancel.
        QTest::keyClicks(d->NxEd_FTP_Host, "-typed");
        d->NxEd_FTP_pwd->setText("typed");
        d->NxBu_IPTV_cancel->click();
        // The dialog is deleted from the event loop and not inside click(), hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        QCOMPARE(g->FtpHost, QStringLiteral("old-host"));
        QCOMPARE(g->FtpPassword, QString());
        QCOMPARE(stored(kFtpHost), QStringLiteral("old-host"));
        QVERIFY(prompts.boxes.isEmpty());
        // A second dialog fills itself from Global again, so typed text that had leaked there
        // would show up here.
        d = showDialog();
        QCOMPARE(d->NxEd_FTP_Host->text(), QStringLiteral("old-host"));
        delete d;
    }

    void typingStopsAtFortyButALongerStoredValueStaysWhole()
    {
        // Ten over the limit of 40. The limit applies to typing only, so a stored value is shown
        // in full.
        const QString longHost = QString(50, QLatin1Char('h'));
        g->FtpHost = longHost;
        QPointer<TForm_option> d = showDialog();
        QCOMPARE(d->NxEd_FTP_Host->text(), longHost);
        // Puts the cursor at the end with nothing selected. Typing over a selection would replace
        // the text and test something else.
        d->NxEd_FTP_Host->end(false);
        QTest::keyClicks(d->NxEd_FTP_Host, "xyz");
        QCOMPARE(d->NxEd_FTP_Host->text(), longHost);
        // Shortened, it still takes nothing more while it is over the limit.
        QTest::keyClick(d->NxEd_FTP_Host, Qt::Key_Backspace);
        // Backspace took the length from 50 to 49, which is still above 40, so the three keys are
        // refused and 49 characters remain.
        QTest::keyClicks(d->NxEd_FTP_Host, "xyz");
        QCOMPARE(d->NxEd_FTP_Host->text(), longHost.left(49));

        // Of 45 keys the first 40 are taken and the last five dropped.
        QTest::keyClicks(d->NxEd_FTP_user, QString(45, QLatin1Char('u')));
        QCOMPARE(d->NxEd_FTP_user->text(), QString(40, QLatin1Char('u')));
        // A character of two code units with room for one is refused whole.
        d->NxEd_FTP_pwd->load(QString(39, QLatin1Char('p')));
        d->NxEd_FTP_pwd->end(false);
        // The character exists only as the text of the event, with no key code of its own. 39
        // units and 2 more make 41, one over the limit, and taking just one would leave half a
        // character.
        QTest::sendKeyEvent(QTest::Click, d->NxEd_FTP_pwd, Qt::Key_unknown,
                            QString::fromUtf8("\xF0\x9F\x98\x80"), Qt::NoModifier);
        QCOMPARE(d->NxEd_FTP_pwd->text(), QString(39, QLatin1Char('p')));
        delete d;

        // A save without an edit must pass all 50 characters on to Global and the file.
        d = showDialog();
        saveAndWait(d);
        QCOMPARE(g->FtpHost, longHost);
        QCOMPARE(stored(kFtpHost), longHost);
    }

    void aFailedWriteStopsTheSaveThereAndKeepsTheDialogOpen()
    {
        // A store whose folder cannot be made: a regular file stands where it would go.
        QFile blocker(env->config.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder cannot be made below a regular file, so every write to this path fails whatever
        // rights the test runs with.
        QSettings broken(env->config.filePath("blocker/sub/Kivora.ini"), QSettings::IniFormat);
        // A local object takes the place of `store` for this test only; the next init() sets up a
        // new Global with a new store.
        g->SettingsRegistry = &broken;
        g->FtpPort = "21";
        QPointer<TForm_option> d = showDialog();
        d->NxEd_FTP_Host->setText("new-host");
        d->NxEd_FTP_port->setText("2121");
        // The save goes field by field, first to memory, then to the store. The host reaches
        // Global, its write fails, and the error ends the save before the port: it stays "21"
        // although the field says "2121". This happens inside click(), so no wait is needed.
        d->NxBu_IPTV_save->click();
        QCOMPARE(prompts.kinds(), QStringList{"error"});
        QCOMPARE(prompts.texts().first(),
                 QStringLiteral("The settings store %1 can not be written").arg(broken.fileName()));
        QCOMPARE(g->FtpHost, QStringLiteral("new-host")); // the failing one changes in memory
        QCOMPARE(g->FtpPort, QStringLiteral("21"));       // the later ones do not change
        // A dialog that had closed would go at the next deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        delete d;
    }

    void theOptionButtonShowsAFreshDialogEachTime()
    {
        RecordingPrompts mainPrompts;
        Global mg;
        TForm_Main w(mg, mainPrompts, {});
        QList<QPointer<TForm_option>> seen;
        QStringList hosts;
        for (int round = 0; round < 2; ++round) {
            // The host changes before each press, so a dialog that was kept and shown again would
            // give itself away by the old or the typed text.
            mg.FtpHost = QStringLiteral("host-%1").arg(round);
            // Queued before the button is triggered, because the dialog is modal and trigger()
            // returns only once it has closed. The timer fires in the dialog's own event loop and
            // ends it with Cancel.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<TForm_option*>(QApplication::activeModalWidget());
                QVERIFY(d);
                seen << d;
                hosts << d->NxEd_FTP_Host->text();
                QCOMPARE(d->parentWidget(), &w);
                d->NxEd_FTP_Host->setText("typed");
                d->NxBu_IPTV_cancel->click();
            });
            w.action("BtnOpt")->trigger();
        }
        QCOMPARE(seen.size(), 2);
        QTRY_VERIFY(!seen[0] && !seen[1]); // each one destroyed when it closed
        QCOMPARE(hosts, (QStringList{"host-0", "host-1"}));
        QCOMPARE(mg.FtpHost, QStringLiteral("host-1"));
    }
};

QTEST_MAIN(OptionDialogTest)
#include "OptionDialogTest.moc"
