#include "Global.h"
#include "RecentUrls.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_option.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

// Against a real Secret Service: run through scripts/with-keyring.
class CredentialStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // The credential store as another program sees it.
    static QString secretTool(const QStringList& args, const QByteArray& input = {})
    {
        QProcess p;
        p.start(QStringLiteral("secret-tool"), args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static const QStringList& entry()
    {
        static const QStringList attributes{"user", "FTP_PWD", "server", "Kivora", "type", "plaintext"};
        return attributes;
    }
    static QString storedPassword() { return secretTool(QStringList{"lookup"} + entry()); }
    static void storePassword(const QByteArray& pw)
    {
        secretTool(QStringList{"store", "--label=Kivora"} + entry(), pw);
    }

    static QByteArray settingsFile()
    {
        QFile f(QSettings(QSettings::IniFormat, QSettings::UserScope, "Kivora", "Kivora").fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeClearPassword(const QString& pw)
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Kivora", "Kivora").setValue("FTP_PWD", pw);
    }

    // Opens the options through the Option button, types a password (or keeps the shown one)
    // and saves.
    static void saveThroughTheDialog(TForm_Main& w, const QString& password = QString())
    {
        QTimer::singleShot(0, [password] {
            auto* d = qobject_cast<TForm_option*>(QApplication::activeModalWidget());
            QVERIFY(d);
            if (!password.isNull()) d->NxEd_FTP_pwd->setText(password);
            d->NxBu_IPTV_save->click();
        });
        w.action("BtnOpt")->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("KIVORA_KEYRING"), "run through scripts/with-keyring");
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        secretTool(QStringList{"clear"} + entry());
    }

    void saveStoresThePasswordInTheCredentialStoreOnly()
    {
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        saveThroughTheDialog(w, "kivora pw 1");
        QCOMPARE(g.FtpPassword, QStringLiteral("kivora pw 1"));
        QCOMPARE(storedPassword(), QStringLiteral("kivora pw 1"));
        // As the README tells a user to find it.
        QVERIFY(secretTool({"search", "server", "Kivora", "user", "FTP_PWD"}).contains("kivora pw 1"));
        QVERIFY(prompts.boxes.isEmpty());
        QVERIFY(!settingsFile().isEmpty());
        QVERIFY(!settingsFile().contains("kivora pw 1"));
        QVERIFY(!settingsFile().contains("FTP_PWD"));
    }

    // A URL's credentials go to the store under the masked URL, and come back in the next
    // session, where the settings hold the URL masked only.
    void aRecentUrlKeepsItsCredentialsInTheStore()
    {
        const QString url =
            QStringLiteral("http://joe:pa55@provider.example/get.php?username=joe&password=hunter2");
        const QString masked = QStringLiteral("http://…@provider.example/get.php?username=joe&password=…");
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Kivora", "Kivora");
        RecentUrls(&store, nullptr).remember(url);
        QTRY_COMPARE_WITH_TIMEOUT(secretTool({"lookup", "user", "URL " + masked, "server", "Kivora"}), url,
                                  30000);
        RecentUrls next(&store, nullptr);
        QCOMPARE(next.shown(), QStringList{masked});
        QTRY_COMPARE_WITH_TIMEOUT(next.whole(masked), url, 30000);
        QVERIFY(settingsFile().contains("password=…"));
        QVERIFY(!settingsFile().contains("hunter2"));
        QVERIFY(!settingsFile().contains("pa55"));
    }

    void theNextStartReadsItFromThere()
    {
        storePassword("from the store");
        writeClearPassword("older clear text");
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        QTRY_COMPARE_WITH_TIMEOUT(g.FtpPassword, QStringLiteral("from the store"), 30000);

        // With a store at hand the options say nothing about losing the password.
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            auto* d = qobject_cast<TForm_option*>(QApplication::activeModalWidget());
            QVERIFY(d);
            shown = true;
            QVERIFY(d->sessionNote->isHidden());
            d->NxBu_IPTV_cancel->click();
        });
        w.action("BtnOpt")->trigger();
        QVERIFY(shown);
    }

    void aClearTextPasswordMovesIntoTheStoreAtTheNextSave()
    {
        writeClearPassword("legacy pw");
        {
            Global g;
            RecordingPrompts prompts;
            TForm_Main w(g, prompts, {});
            QCOMPARE(g.FtpPassword, QStringLiteral("legacy pw"));
            saveThroughTheDialog(w);
            QVERIFY(prompts.boxes.isEmpty());
        }
        QCOMPARE(storedPassword(), QStringLiteral("legacy pw"));
        QVERIFY(!settingsFile().contains("legacy pw"));
        QVERIFY(!settingsFile().contains("FTP_PWD"));

        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        QTRY_COMPARE_WITH_TIMEOUT(g.FtpPassword, QStringLiteral("legacy pw"), 30000);
    }
};

QTEST_MAIN(CredentialStoreTest)
#include "CredentialStoreTest.moc"
