/*
 * Opens one window per data row and hands its header strip and the expected text to
 * verifyCaptionInStrip. The main window is shown in each case, because the edit panel, the options
 * dialog and the wait window are all brought up from it. Each row has its own environment, Global
 * and prompts, so admin mode does not leak from one row to the next.
 */
#include "HeaderCaption.h"
#include "EditCommands.h"
#include "EditPanel.h"
#include "EditorCommands.h"
#include "Global.h"
#include "PasswordStore.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_option.h"
#include "Unit_waitmsg.h"

#include <QTest>

// Each window with a header strip, as the program shows it: the caption sits in the strip,
// whole, whatever way the window places the controls below it.
class HeaderCaptionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first row, so the variable is set before any window
    // exists.
    void initTestCase()
    {
        // The options dialog asks the credential store; none is needed here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }

    void captionSitsInTheStrip_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main window") << "main" << false << "Kivora 2.2 Pellune";
        QTest::newRow("main window, admin mode") << "main" << true << "Kivora 2.2 Pellune [Admin mode]";
        QTest::newRow("edit panel") << "edit" << false << "IPTV Service 1";
        QTest::newRow("options dialog") << "options" << false << "Kivora - Options";
        QTest::newRow("wait window") << "wait" << false << "Kivora";
    }
    void captionSitsInTheStrip()
    {
        QFETCH(QString, window);
        QFETCH(bool, admin);
        QFETCH(QString, caption);
        TestEnvironment env;
        Global g;
        g.AdminMode = admin;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        if (window == u"main") {
            verifyCaptionInStrip(w.header(), caption);
        } else if (window == u"edit") {
            // The insert command brings up the edit panel, which is then found by its object name.
            w.commands().edits().Butt_insClick();
            verifyCaptionInStrip(w.findChild<EditPanel*>(QStringLiteral("NxHp_edit")), caption);
        } else if (window == u"options") {
            PasswordStore passwords;
            // The main window is the dialog's parent and deletes it at the latest when it goes
            // itself.
            auto* dialog = new TForm_option(g, prompts, passwords, &w);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            verifyCaptionInStrip(dialog->NxHp_Main, caption);
            dialog->close();
        } else {
            // The area is passed as top, left, height, width, not in QRect's usual order.
            const QRect area = w.geometry();
            ShowWaitMsg(g, area.top(), area.left(), area.height(), area.width(), caption,
                        QStringLiteral(" Loading list from remote server ....."), w.header());
            QVERIFY(QTest::qWaitForWindowExposed(Form_WaitMsg()));
            verifyCaptionInStrip(Form_WaitMsg()->NxHP_Main, caption);
            // Clearing the flag lets the wait window go; the test then waits until it is gone, so
            // it does not outlast this row.
            g.WaitBusy = false;
            QTRY_VERIFY(!Form_WaitMsg());
        }
    }
};

QTEST_MAIN(HeaderCaptionTest)
#include "HeaderCaptionTest.moc"
