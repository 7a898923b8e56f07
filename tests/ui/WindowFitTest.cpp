#include "EditPanel.h"
#include "Global.h"
#include "KeyHelp.h"
#include "RecordingPrompts.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_waitmsg.h"
#include "WidgetPrompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The work area the window manager announces (_NET_WORKAREA), in the program's pixels, to
// the pixel: a fractional scale rounds it either way.
// How long the window manager and Qt may take to agree on the work area.
constexpr int kSettleMs = 30000;

QRect announcedWorkArea(qreal ratio)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    xprop.waitForFinished(10000);
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<int> v;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('='), 1);
    for (auto it = number.globalMatch(out); it.hasNext() && v.size() < 4;)
        v << it.next().captured().toInt();
    if (v.size() < 4) return {};
    return QRectF(v[0] / ratio, v[1] / ratio, v[2] / ratio, v[3] / ratio).toAlignedRect();
}

// A panel along the right and the bottom edge that reserves the screen's pixels beyond
// 1024 x 768, as a desktop's panels do.
std::unique_ptr<QWidget> reserveBeyond1024x768(const QScreen& screen)
{
    const QSize full = screen.geometry().size() * screen.devicePixelRatio();
    auto dock = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    dock->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    const qreal r = screen.devicePixelRatio();
    dock->setGeometry(QRectF(1024 / r, 0, (full.width() - 1024) / r, full.height() / r).toRect());
    const QString strut = QStringLiteral("0,%1,0,%2,0,0,0,%3,0,0,0,%4")
                              .arg(full.width() - 1024)
                              .arg(full.height() - 768)
                              .arg(full.height() - 1)
                              .arg(full.width() - 1);
    QProcess::execute(QStringLiteral("xprop"),
                      {QStringLiteral("-id"), QString::number(dock->winId()), QStringLiteral("-f"),
                       QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"), QStringLiteral("-set"),
                       QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
    dock->show();
    return dock;
}

} // namespace

// Every window of the program at one scale (QT_SCALE_FACTOR), on the whole screen and on a
// 1024 x 768 work area, managed by openbox: each lies within the work area the window manager
// announces, and what the user must reach (Close, Save, Cancel, OK, the whole message) is on
// the screen's pixels, as a screenshot shows it.
class WindowFitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> dock;
    QStringList faults;

    static qreal ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

    // The screen's pixels where part is, against what part draws; a picture of the screen is
    // kept beside the test's output.
    static bool onScreen(QWidget* part, const QString& shot)
    {
        // The screen shows a change once the window system has painted it.
        return QTest::qWaitFor([&] { return shownAsDrawn(part, shot); }, 10000);
    }

    static bool shownAsDrawn(QWidget* part, const QString& shot)
    {
        // The whole window as it draws itself and as the screen shows it, both in the screen's
        // own pixels from the window's corner, then the part's place in each.
        QWidget* window = part->window();
        QScreen* screen = window->screen();
        const qreal r = window->devicePixelRatioF();
        const QPoint corner = window->geometry().topLeft() * r;
        const QRect place(part->mapTo(window, QPoint(0, 0)) * r, part->size() * r);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(place);
        const QPixmap desktop = screen->grabWindow(0);
        QDir().mkpath(QStringLiteral("window-fit"));
        desktop.save(QStringLiteral("window-fit/%1.png").arg(shot));
        const QImage screenImage = desktop.toImage().convertToFormat(QImage::Format_RGB32);
        // At a fractional scale the window's corner rounds to the screen's pixels either way.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (sameInk(drawn, screenImage.copy(place.translated(corner + QPoint(dx, dy))))) return true;
        return false;
    }

    static bool sameInk(const QImage& drawn, const QImage& shown)
    {
        if (shown.size() != drawn.size()) return false;
        // What part draws beside its plain ground (its text, icon and border) must be on the
        // screen where part is; the window's focus and activity may shade the rest a little.
        const auto distance = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        };
        QHash<QRgb, int> counts;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ++counts[drawn.pixel(x, y)];
        QRgb ground = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(ground)) ground = it.key();
        qint64 ink = 0, alike = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (distance(drawn.pixel(x, y), ground) < 150) continue;
                ++ink;
                alike += distance(drawn.pixel(x, y), shown.pixel(x, y)) < 96;
            }
        return ink > 0 && alike * 100 >= ink * 85;
    }

    QString tag(const char* what) const
    {
        return QStringLiteral("%1x-%2-%3")
            .arg(qgetenv("QT_SCALE_FACTOR"), QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'),
                 QLatin1String(what));
    }

    // The window within the announced work area, frame included, and part of it on screen.
    void check(QWidget* window, QWidget* part, const char* what)
    {
        if (!window || !part) {
            faults << QStringLiteral("%1 was not shown").arg(QLatin1String(what));
            return;
        }
        const QRect area = announcedWorkArea(ratio());
        if (!QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 10000))
            faults << QStringLiteral("%1 %2 is outside the work area %3")
                          .arg(QLatin1String(what), QDebug::toString(window->frameGeometry()),
                               QDebug::toString(area));
        if (!onScreen(part, tag(what)))
            faults << QStringLiteral("%1 is not on the screen").arg(QLatin1String(what));
    }

    // Runs look on the modal window that the action opens, then closes it.
    static void onModal(const std::function<void(QWidget*)>& look, const std::function<void()>& action)
    {
        QTimer::singleShot(0, [look] {
            QWidget* modal = nullptr;
            const auto shown = [&] {
                modal = QApplication::activeModalWidget();
                return modal && modal->isVisible() && !modal->frameGeometry().isEmpty();
            };
            if (QTest::qWaitFor(shown, 5000) && QTest::qWaitForWindowExposed(modal)) look(modal);
            if (modal) modal->close();
        });
        action();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        faults.clear();
        if (QByteArray(QTest::currentDataTag()) != "1024x768 work area") return;
        QScreen* screen = QGuiApplication::primaryScreen();
        dock = reserveBeyond1024x768(*screen);
        // A loaded machine's window manager takes its time to announce the new work area.
        QTRY_VERIFY_WITH_TIMEOUT(announcedWorkArea(ratio()).size() != screen->geometry().size() &&
                                     screen->availableGeometry().width() * ratio() < 1030,
                                 kSettleMs);
    }

    void cleanup()
    {
        dock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(),
                                  QGuiApplication::primaryScreen()->geometry(), kSettleMs);
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<int>("unused");
        QTest::newRow("whole screen") << 0;
        QTest::newRow("1024x768 work area") << 0;
    }

    void everyWindowFits()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            announcedWorkArea(ratio()).contains(QGuiApplication::primaryScreen()->availableGeometry()),
            kSettleMs);
        Global g;
        RecordingPrompts recorded;
        TForm_Main w(g, recorded, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        check(&w, w.toolbar(), "main window");

        // The edit panel: its place at the default size, then reachable at the smallest one.
        auto* panel = w.findChild<EditPanel*>(QStringLiteral("NxHp_edit"));
        auto* save = panel->findChild<QPushButton*>(QStringLiteral("NxBu_IPTV_save"));
        auto* cancel = panel->findChild<QPushButton*>(QStringLiteral("NxBu_IPTV_cancel"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.grid(), Qt::Key_Insert);
        QVERIFY(panel->isVisible());
        if (w.size() == QSize(729, 507))
            QCOMPARE(QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size()), QRect(10, 142, 693, 267));
        check(&w, cancel, "edit panel");
        w.resize(w.minimumSize());
        QTRY_COMPARE(w.size(), w.minimumSize());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), save);
        QTRY_VERIFY(QRect(QPoint(), w.size()).contains(QRect(save->mapTo(&w, QPoint(0, 0)), save->size())));
        check(&w, save, "edit panel at the smallest size");
        QTest::keyClick(save, Qt::Key_Tab);
        QTRY_VERIFY(
            QRect(QPoint(), w.size()).contains(QRect(cancel->mapTo(&w, QPoint(0, 0)), cancel->size())));
        check(&w, cancel, "edit panel's cancel at the smallest size");
        QTest::keyClick(cancel, Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        w.resize(729, 507);

        // The F1 window: its table scrolls where the screen is short of room.
        QTest::keyClick(&w, Qt::Key_F1);
        auto* help = w.findChild<KeyHelp*>();
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        check(help, help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close), "F1 window");
        help->close();

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        onModal(
            [&](QWidget* options) {
                check(options, options->findChild<QPushButton*>("NxBu_IPTV_cancel"), "options");
            },
            [&] { QTest::keyClick(&w, Qt::Key_Comma, Qt::ControlModifier); });

        // A box with a long path in it, which has no blank to break at.
        const QString path = QStringLiteral("/home/user/") +
                             QStringLiteral("a-folder-with-a-long-name/").repeated(8) +
                             QStringLiteral("kivora.ini");
        WidgetPrompts boxes;
        onModal([&](QWidget* box) { check(box, box, "error box"); },
                [&] { boxes.error(QStringLiteral("The settings store %1 can not be read").arg(path)); });
        // A box of many lines: its text scrolls, its button stays on the screen.
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("Line %1 of a long report").arg(i);
        onModal(
            [&](QWidget* box) {
                check(box, box->findChild<QDialogButtonBox*>()->buttons().value(0), "long box");
                auto* scroll = box->findChild<QScrollArea*>(QStringLiteral("textScroll"));
                if (!scroll || !scroll->verticalScrollBar()->isVisible())
                    faults << QStringLiteral("the long box's text does not scroll");
            },
            [&] { boxes.information(lines.join(QLatin1Char('\n'))); });

        const QString waiting = QStringLiteral(" Loading list from remote server ..... ") +
                                QStringLiteral("and a long while more ").repeated(6);
        ShowWaitMsg(g, w.y(), w.x(), w.height(), w.width(), QStringLiteral("Kivora"), waiting, w.header());
        QVERIFY(QTest::qWaitForWindowExposed(Form_WaitMsg()));
        check(Form_WaitMsg(), Form_WaitMsg(), "wait window");
        g.WaitBusy = false;
        QTRY_VERIFY(!Form_WaitMsg());

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
};

// The scales, each in a program of its own on the same display: Qt takes its scale once.
class WindowScalesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScale_data()
    {
        QTest::addColumn<QString>("scale");
        for (const char* scale : {"1", "1.5", "2"})
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }

    void everyScale()
    {
        QFETCH(QString, scale);
        QProcess one;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.insert(QStringLiteral("KIVORA_FIT_AT_SCALE"), scale);
        one.setProcessEnvironment(environment);
        one.setProcessChannelMode(QProcess::MergedChannels);
        one.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(one.waitForFinished(120000));
        const QByteArray out = one.readAll();
        QVERIFY2(one.exitStatus() == QProcess::NormalExit && one.exitCode() == 0, out.constData());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("KIVORA_FIT_AT_SCALE")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus");
        QApplication app(argc, argv);
        WindowFitTest test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    WindowScalesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "WindowFitTest.moc"
