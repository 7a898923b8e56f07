/*
 * Measures the program's windows in each language and checks how the language is picked at the
 * start. everyTextFits() installs one translation, opens the main window, its edit panel, the key
 * help and the options in turn, and hands each to look(), which saves a picture and fails on
 * whatever cutOff() reports. Translators are installed on the application, not on a window, so
 * cleanup() removes them before the next row.
 */
#include "Global.h"
#include "KeyHelp.h"
#include "Language.h"
#include "PasswordStore.h"
#include "RecordingPrompts.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_option.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

// Each language's windows, shown on a virtual display: every text fits the widget that shows
// it, every widget lies within its window, and a right-to-left language mirrors the layout.
// The screenshots are left in the test's folder (fit-<language>-<window>.png) to look at.
class LanguageFitTest : public QObject
{
    Q_OBJECT

    // What of window does not fit: a text wider or taller than its widget wants, a widget
    // reaching out of its window.
    static QStringList cutOff(QWidget& window)
    {
        // Collects every misfit instead of stopping at the first, so one failure message lists all
        // the texts of a window to shorten.
        QStringList found;
        const QRect inside = window.rect();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            // isVisibleTo() leaves out parts that stay hidden even when the window is shown, such
            // as a closed panel. The second test leaves out children that are windows themselves,
            // for they have their own bounds.
            if (!w->isVisibleTo(&window) || w->window() != &window) continue;
            QString text;
            // QToolButton is also a QAbstractButton, so it has to be asked for first; otherwise
            // the text of an icon-only button, which is not drawn, would be measured.
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* tool = qobject_cast<QToolButton*>(w))
                text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : tool->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else if (auto* box = qobject_cast<QComboBox*>(w))
                text = box->currentText();
            else
                continue;
            // A widget without text is skipped altogether, its position included.
            if (text.isEmpty()) continue;
            const QString what = QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
            // Trailing blanks of a text may be cut: nothing of them shows.
            const QFontMetrics metrics = w->fontMetrics();
            // The hint covers the whole text, so the width of the blanks is taken off: if the text
            // advances 60 pixels and its trimmed form 52, the widget may be 8 pixels narrower than
            // its hint.
            const QSize hint =
                w->sizeHint() -
                QSize(metrics.horizontalAdvance(text) - metrics.horizontalAdvance(text.trimmed()), 0);
            auto* label = qobject_cast<QLabel*>(w);
            // A wrapping label has no single wanted width, since it breaks its lines to suit the
            // one it has. Only its height is judged, as needed at its present width: one that
            // needs 48 pixels at that width and has 40 is reported.
            const int height = label && label->wordWrap() ? label->heightForWidth(w->width()) : hint.height();
            if ((!(label && label->wordWrap()) && hint.width() > w->width()) || height > w->height())
                found << QStringLiteral("%1: wants %2x%3, has %4x%5")
                             .arg(what)
                             .arg(hint.width())
                             .arg(height)
                             .arg(w->width())
                             .arg(w->height());
            // Positions are relative to the parent, so they are mapped to the window before the
            // comparison. In a window 729 wide, a widget at x 700 with width 40 reaches pixel 739,
            // past the last one at 728, and is reported.
            const QRect placed(w->mapTo(&window, QPoint(0, 0)), w->size());
            if (!inside.contains(placed))
                found << QStringLiteral("%1: out of its window at %2,%3")
                             .arg(what)
                             .arg(placed.x())
                             .arg(placed.y());
        }
        return found;
    }

    // A failed check in here ends only this helper; the calling test goes on to the next window,
    // though it already counts as failed.
    static void look(QWidget& window, const QString& name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets pending layout and paint events run, so that the sizes measured and the picture
        // taken are the settled ones.
        QApplication::processEvents();
        // Saved ahead of the check, so the picture also exists for a window that fails.
        window.grab().save(QStringLiteral("fit-%1-%2.png").arg(QLatin1String(QTest::currentDataTag()), name));
        const QStringList found = cutOff(window);
        QVERIFY2(found.isEmpty(), qPrintable(name + QStringLiteral(": ") + found.join(QStringLiteral("; "))));
    }

    static void uninstall()
    {
        // Only translators whose parent is the application are found. findChildren() returns a
        // separate list, so deleting while walking it is fine.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private slots:
    void initTestCase()
    {
        // No credential store: the options dialog shows its note on a kept-for-the-session password.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus");
    }

    // Qt Test calls this after a failed row as well, so a language cannot carry over into the next
    // one.
    void cleanup() { uninstall(); }

    void theOptionOrTheVariableChooses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("code"); // null: the option lacks its code
        QTest::addColumn<QStringList>("left");
        const QStringList file{QStringLiteral("my list.uiptv")};
        QTest::newRow("none") << file << QByteArray() << QStringLiteral("") << file;
        QTest::newRow("variable") << file << QByteArray("tr") << QStringLiteral("tr") << file;
        // Both sources are set and disagree: the option wins over the variable. The option and its
        // code leave the list, so just the file remains.
        QTest::newRow("option before the file")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("de"), file[0]} << QByteArray("tr")
            << QStringLiteral("de") << file;
        QTest::newRow("option with =") << QStringList{file[0], QStringLiteral("--lang=zh_CN")} << QByteArray()
                                       << QStringLiteral("zh_CN") << file;
        // The list left over is not compared in this row, because the test returns as soon as no
        // code was taken.
        QTest::newRow("option without its code")
            << QStringList{file[0], QStringLiteral("--lang")} << QByteArray() << QString() << QStringList{};
    }

    void theOptionOrTheVariableChooses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, variable);
        QFETCH(QString, code);
        QFETCH(QStringList, left);
        // An empty value means the variable must be absent, whatever the environment of the test
        // run holds.
        if (variable.isEmpty())
            qunsetenv("KIVORA_LANG");
        else
            qputenv("KIVORA_LANG", variable);
        const std::optional<QString> taken = Language::take(arguments);
        // Unset before the checks, since a failing one returns at once and would leave the
        // variable to later tests.
        qunsetenv("KIVORA_LANG");
        // take() returns no value just for a null code; an empty code still counts as a value.
        QCOMPARE(taken.has_value(), !code.isNull());
        if (!taken) return;
        QCOMPARE(*taken, code);
        QCOMPARE(arguments, left);
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sample"); // a text of the main window in the language
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("en") << QString() << QStringLiteral("No File Open") << false;
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Keine Datei geöffnet") << false;
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Aucun fichier ouvert") << false;
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Ningún archivo abierto") << false;
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Файл не открыт") << false;
        QTest::newRow("tr") << QStringLiteral("tr") << QStringLiteral("Açık dosya yok") << false;
        QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("لا يوجد ملف مفتوح") << true;
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("未打开文件") << false;
    }

    void everyTextFits()
    {
        QFETCH(QString, code);
        QFETCH(QString, sample);
        QFETCH(bool, rightToLeft);
        // English is what shows when no translation is asked for, as in this test's C locale.
        QCOMPARE(Language::install(code), code);
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        TestEnvironment env;
        const std::unique_ptr<QSettings> store = SettingsStore::open();
        Global global;
        // Global keeps a bare pointer, so the store must outlive the window. It does, as it is
        // declared earlier and locals are destroyed in reverse order.
        global.SettingsRegistry = store.get();
        RecordingPrompts prompts;
        TForm_Main main(global, prompts, {});
        main.show();
        QVERIFY(!main.findChildren<QLabel*>(QStringLiteral("Nxhp_filename")).isEmpty());
        // Proves that the window really speaks the language; without it, the sizes of untranslated
        // texts could pass.
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("Nxhp_filename"))->text(), sample);
        look(main, QStringLiteral("main"));

        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_Insert);
        look(main, QStringLiteral("edit-panel"));
        // Sent to the widget with the focus, because the open edit panel may have taken it from
        // the window. The panel is measured first, as part of the main window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QTest::keyClick(&main, Qt::Key_F1);
        // The key press returns with the help still open, so the test looks it up among the
        // window's children and closes it itself. The QPointer turns null should closing delete
        // it.
        QPointer<KeyHelp> help = main.findChild<KeyHelp*>();
        QVERIFY(help);
        look(*help, QStringLiteral("keys"));
        help->close();

        PasswordStore passwords;
        QPointer<TForm_option> options = new TForm_option(global, prompts, passwords, nullptr);
        options->show();
        look(*options, QStringLiteral("options"));
        options->close();
    }
};

QTEST_MAIN(LanguageFitTest)
#include "LanguageFitTest.moc"
