/*
 * Starts the real main window and checks its geometry, its toolbar and icon, how it follows the
 * pointer, and how readable its texts are. The init slot renews the test environment before each
 * test, and started() runs the start sequence and hands back an exposed window. Widgets are
 * measured in the program's pixels, while grabbed pictures, xdotool and the window manager work in
 * device pixels, so values are multiplied by the device pixel ratio on the way across. Window
 * manager replies come late, which is why sizes and positions are awaited with the QTRY macros.
 */
#include "Contrast.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "LibVlc.h"
#include "ManagedDesktop.h"
#include "QuickSplash.h"
#include "RecordingPrompts.h"
#include "SettingsStore.h"
#include "StartSequence.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"
#include "Unit_vlc.h"
#include "Unit_waitmsg.h"
#include "WindowPlace.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSizeGrip>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

namespace {

// The texts of a window that are not readable: label or box text against what it stands on.
QStringList unreadable(QWidget& window)
{
    // The grabbed picture is in device pixels: at ratio 2 a label at (10, 4) of 50 x 12 covers
    // (20, 8) and 100 x 24 in it.
    const QImage picture = window.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QStringList found;
    const auto check = [&](QWidget* w, const QString& text) {
        if (!w->isVisible() || text.trimmed().isEmpty()) return;
        const QRect r(w->mapTo(&window, QPoint(0, 0)) * ratio, w->size() * ratio);
        // The ink comes from the palette, since glyph pixels are blended with what is behind them.
        // A disabled widget is judged by its disabled colour.
        const QColor ink =
            w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->foregroundRole());
        const double c = Contrast::ratio(ink, Contrast::background(picture, r));
        // A text "Name" with a contrast of 2.414 is listed as "Name (2.41)"; exactly 3.0 passes.
        if (c < 3.0) found << QStringLiteral("%1 (%2)").arg(text).arg(c, 0, 'f', 2);
    };
    for (QLabel* label : window.findChildren<QLabel*>())
        check(label, label->text());
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        check(box, box->text());
    return found;
}

} // namespace

// The main window on a desktop at twice the scale (a 1280 x 1024 screen is 640 x 512 to the
// program), run by a window manager, and in a dark theme.
class DesktopFitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Gives null when the window is never exposed, so callers verify the result before they use
    // it. The splash lives only as long as this call.
    static std::unique_ptr<TForm_Main> started(Global& g, RecordingPrompts& prompts)
    {
        TForm_Splash splash;
        makeQuick(splash);
        splash.shiftDown = [] { return false; };
        auto w = startKivora(g, prompts, {}, splash);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        return w;
    }

    static QRect workArea(const QWidget& w) { return w.screen()->availableGeometry(); }

    // Drags with the real pointer, in the screen's own pixels, from a point of widget by a
    // distance in the program's pixels.
    static void drag(const QWidget& widget, QPoint at, QPoint by)
    {
        const qreal ratio = widget.devicePixelRatioF();
        // A distance of (60, 40) becomes (120, 80) on the screen at ratio 2.
        const QPoint from = widget.mapToGlobal(at) * ratio, to = from + by * ratio;
        const QPoint half = from + (to - from) / 2;
        const auto n = [](int v) { return QString::number(v); };
        // This blocks until xdotool has ended, and the program handles no events meanwhile. The
        // window reacts only once the caller waits, so the result has to be awaited and not
        // compared at once.
        QProcess::execute("xdotool", {"mousemove", n(from.x()), n(from.y()), "mousedown", "1", "sleep", "0.1",
                                      "mousemove", n(half.x()), n(half.y()), "sleep", "0.1", "mousemove",
                                      n(to.x()), n(to.y()), "sleep", "0.1", "mouseup", "1"});
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Nothing listens at this path, which keeps the tests off the desktop's own session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus");
    }

    void theWindowFitsTheScreenWithEveryButtonOnIt()
    {
        Global g;
        RecordingPrompts prompts;
        auto w = started(g, prompts);
        QVERIFY(w);
        // The frame geometry is used so that a border or title bar added by the window manager
        // counts too.
        QVERIFY2(workArea(*w).contains(w->frameGeometry()), "the window is larger than the screen");
        QVERIFY(w->width() < 729); // this screen is narrower than the default
        for (QAction* a : w->toolbar()->actions()) {
            if (a->objectName().isEmpty()) continue;
            QWidget* button = w->toolbar()->widgetForAction(a);
            // A tool bar hides the buttons it has no room for, so visibility is checked before
            // position.
            QVERIFY2(button && button->isVisible(), qPrintable(a->objectName()));
            QVERIFY2(w->rect().contains(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size())),
                     qPrintable(a->objectName()));
        }
    }

    void theWindowCarriesTheIcon()
    {
        Global g;
        RecordingPrompts prompts;
        auto w = started(g, prompts);
        QVERIFY(w);
        QProcess xprop;
        // A separate process asks the X server for the property, so the test sees what the window
        // manager would see.
        xprop.start("xprop", {"-id", QString::number(w->winId()), "_NET_WM_ICON"});
        QVERIFY(xprop.waitForFinished(10000));
        QVERIFY2(xprop.readAllStandardOutput().contains("Icon ("), "no _NET_WM_ICON");
    }

    void theCornerGripResizesAndTheGridTakesTheRoom()
    {
        Global g;
        RecordingPrompts prompts;
        auto w = started(g, prompts);
        QVERIFY(w);
        // Leaves room to grow: from x = 10, a width of 420 + 100 ends at 530, inside the 640 of
        // this screen.
        w->setGeometry(QRect(workArea(*w).topLeft() + QPoint(10, 10), QSize(420, 300)));
        QTRY_COMPARE(w->size(), QSize(420, 300));
        const QSize window = w->size(), grid = w->grid()->size();
        auto* grip = w->findChild<QSizeGrip*>("sizeGrip");
        QVERIFY(grip && grip->isVisible());
        // The window manager works in the screen's own pixels.
        const qreal ratio = w->devicePixelRatioF();
        const QPoint from = grip->mapToGlobal(grip->rect().center()) * ratio;
        const QPoint to = from + QPoint(100, 60) * ratio;
        QProcess::execute("xdotool",
                          {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown",
                           "1", "mousemove", QString::number(from.x() + 20), QString::number(from.y() + 20),
                           "sleep", "0.2", "mousemove", QString::number(to.x()), QString::number(to.y()),
                           "sleep", "0.2", "mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), window + QSize(100, 60), 5000);
        // The grid must take the whole growth; header and tool bar keep their heights.
        QCOMPARE(w->grid()->size(), grid + QSize(100, 60));
    }

    // Each borderless window follows the pointer from where it was pressed: it moves by the
    // pointer's movement, whatever point of its header was taken.
    void theHeaderMovesTheWindowByThePointersMovement()
    {
        Global g;
        RecordingPrompts prompts;
        auto w = started(g, prompts);
        QVERIFY(w);
        w->setGeometry(QRect(workArea(*w).topLeft() + QPoint(20, 20), QSize(400, 300)));
        QTRY_COMPARE(w->size(), QSize(400, 300));
        QPoint before = w->pos();
        drag(*w->header(), QPoint(150, 10), QPoint(60, 40));
        QTRY_COMPARE(w->pos(), before + QPoint(60, 40));

        const LibVlc* vlc = LibVlc::load();
        QVERIFY2(vlc, "libvlc is needed for this test (scripts/install-deps)");
        // Admin mode keeps the ten-second limit from ending the preview during the drag. There is
        // no main window to hide.
        TForm_VLC preview(*vlc, true, prompts, nullptr);
        preview.move(workArea(preview).topLeft() + QPoint(10, 10));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The drag is measured from this position, so the window must have been placed first.
        QTRY_VERIFY(preview.pos() != QPoint());
        before = preview.pos();
        drag(*preview.NxHp_Main, QPoint(200, 12), QPoint(40, 30));
        QTRY_COMPARE(preview.pos(), before + QPoint(40, 30));
        preview.NxGl_ExitClick();
    }

    void itsPlaceIsRememberedWhereItStillFits()
    {
        Global g;
        RecordingPrompts prompts;
        QRect place;
        {
            auto w = started(g, prompts);
            QVERIFY(w);
            place = QRect(workArea(*w).topLeft() + QPoint(30, 20), QSize(400, 280));
            w->setGeometry(place);
            QTRY_COMPARE(w->geometry(), place);
            // Closing and leaving the block ends the first window, so the next start can know the
            // place only from the settings.
            QVERIFY(w->close());
        }
        {
            auto w = started(g, prompts);
            QVERIFY(w);
            QCOMPARE(w->geometry(), place);
            // A place on a screen that is gone (or larger than any screen) is not used.
            QVERIFY(w->close());
            auto store = SettingsStore::open();
            // Written after the close, so that nothing the closing window stores replaces it. The
            // size would fit; only x = 5000 lies off the screen.
            WindowPlace::save(*store, QRect(QPoint(5000, 40), place.size()));
        }
        auto w = started(g, prompts);
        QVERIFY(w);
        const QRect area = workArea(*w);
        QVERIFY(area.contains(w->geometry()));
        // With a work area of 640 x 512, the default 729 x 507 is cut to 640 x 507.
        QCOMPARE(w->size(), QSize(729, 507).boundedTo(area.size()));
        QCOMPARE(w->geometry().center().x(), area.center().x());
    }

    void rowsAreAsTallAsTheFont()
    {
        const QFont original = QApplication::font();
        QFont large = original;
        large.setPixelSize(24);
        QApplication::setFont(large);
        Global g;
        RecordingPrompts prompts;
        TForm_Main w(g, prompts, {});
        // Put back before the check, because a failing QVERIFY leaves the function at once.
        QApplication::setFont(original);
        QVERIFY(w.grid()->verticalHeader()->defaultSectionSize() >= QFontMetrics(large).height());
    }

    void aDarkThemeLeavesEveryTextReadable()
    {
        // The name is kept and not the pointer, since setting another application style deletes
        // the current one.
        const QString style = QApplication::style()->name();
        const QPalette palette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(Contrast::darkPalette());
        Global g;
        RecordingPrompts prompts;
        auto w = started(g, prompts);
        QVERIFY(w);
        // Findings are gathered from all four views and judged at the end, after the theme is
        // restored.
        QStringList found = unreadable(*w);
        // The edit panel lies over the grid. Its key is the window's: the window must have
        // the focus first, which a busy window manager may give it late.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w->grid(), Qt::Key_Insert);
        // The disabled tool bar is the sign that the edit panel is up.
        QTRY_VERIFY(!w->toolbar()->isEnabled());
        found << unreadable(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The options dialog is modal: looked at while it is up, then closed.
        QTimer::singleShot(0, [&] {
            QWidget* options = nullptr;
            if (!QTest::qWaitFor([&] { return (options = QApplication::activeModalWidget()) != nullptr; },
                                 5000) ||
                !QTest::qWaitForWindowExposed(options))
                return;
            found << unreadable(*options);
            // Ends the dialog's own event loop, which lets the key click below return.
            options->close();
        });
        // The timer above has to be set already: this call does not come back while the modal
        // dialog is open.
        QTest::keyClick(w.get(), Qt::Key_Comma, Qt::ControlModifier);
        ShowWaitMsg(g, w->y(), w->x(), w->height(), w->width(), "Kivora",
                    " Loading list from remote server .....", w->header());
        QVERIFY(QTest::qWaitForWindowExposed(Form_WaitMsg()));
        found << unreadable(*Form_WaitMsg());
        // Clearing the flag is what makes the wait window go away.
        g.WaitBusy = false;
        QTRY_VERIFY(!Form_WaitMsg());
        // Later tests share this application object and would otherwise run in the dark theme.
        QApplication::setPalette(palette);
        QApplication::setStyle(style);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }
};

int main(int argc, char** argv)
{
    // Qt reads the scale factor while the application object is built, so it is set first;
    // QTEST_MAIN would leave no place for it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    DesktopFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "DesktopFitTest.moc"
