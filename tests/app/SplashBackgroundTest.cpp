/*
 * Checks that the splash takes its background from the real screen at the right place. A window
 * over the whole screen gives each pixel a colour made from its position, so showsDesktopAt() can
 * tell from an image alone where it was taken. Both tests expect the centre of the screen, even
 * when the splash itself appears elsewhere.
 */
#include "Global.h"
#include "InfoCommand.h"
#include "PicShow.h"
#include "QuickSplash.h"
#include "RecordingPrompts.h"
#include "StartSequence.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_splash.h"

#include <QAction>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

// The colour the desktop shows at (x, y): every pixel tells where it is.
QRgb desktopColour(int x, int y)
{
    // Red and green hold the low bytes of x and y, blue their next four bits. For (600, 500) that
    // is red 88, green 244 and blue 2 << 4 | 1 = 33. Colours stay unique up to 4095 in either
    // direction.
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4 | (y >> 8)) & 0xff);
}

// A window covering the whole screen in that pattern.
class Desktop : public QWidget
{
public:
    Desktop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_image = QImage(size(), QImage::Format_RGB32);
        // Painted in the window's own coordinates, which equal those of the screen when the
        // primary screen starts at (0, 0).
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                m_image.setPixel(x, y, desktopColour(x, y));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

} // namespace

// The background comes from the real screen (on a virtual X display).
class SplashBackgroundTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Desktop> desktop;

    static QPoint screenCentre(QSize size)
    {
        // Uses the splash's own placement rule with the screen as the owner: 1280x1024 and a size
        // of 381x239 give (449, 392).
        return TForm_Splash::placement(QGuiApplication::primaryScreen()->geometry(), size, QPoint(0, 0));
    }

    // Whether `image` is what the desktop shows under a window of its size at `at`.
    static bool showsDesktopAt(const QImage& image, QPoint at)
    {
        // The masks drop the alpha byte, which carries no position. An image without pixels would
        // pass, so the first test compares the size beforehand.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xffffff) != (desktopColour(at.x() + x, at.y() + y) & 0xffffff))
                    return false;
        return true;
    }

private slots:
    void init()
    {
        desktop = std::make_unique<Desktop>();
        desktop->show();
        QVERIFY(QTest::qWaitForWindowExposed(desktop.get()));
        QScreen* screen = QGuiApplication::primaryScreen();
        // An exposed window may not have its pixels on the screen yet, so a small patch is grabbed
        // again until the pattern shows. The patch needs a screen of at least 608x508.
        QTRY_VERIFY_WITH_TIMEOUT(showsDesktopAt(screen->grabWindow(0, 600, 500, 8, 8).toImage(), {600, 500}),
                                 10000);
    }
    void cleanup() { desktop.reset(); }

    void theBackgroundIsWhatLiesUnderTheScreensCentre()
    {
        TForm_Splash splash;
        splash.CreateBackground();
        const QPoint at = screenCentre(splash.size());
        QCOMPARE(splash.pos(), at);
        const QImage background = splash.picShow()->BgPicture();
        QCOMPARE(background.size(), QSize(381, 239));
        QVERIFY(showsDesktopAt(background, at));
    }

    void fromInfoTheSplashIsOverTheMainWindowButShowsTheScreensCentre()
    {
        TestEnvironment env;
        Global global;
        RecordingPrompts prompts;
        TForm_Main main(global, prompts, {});
        main.move(10, 10);
        auto* info = attachInfoCommand(main);
        QPoint shownAt;
        QImage background;
        info->prepareSplash = [&](TForm_Splash& splash) {
            makeQuick(splash);
            // Position and image are copied during the run, because the splash is gone when the
            // action returns.
            splash.randomStyle = [&] {
                shownAt = splash.pos();
                background = splash.picShow()->BgPicture();
                return 1;
            };
        };
        main.action(QStringLiteral("btninfo"))->trigger();
        // Offsets of 174 and 134 put the splash at (184, 144); the background must still come from
        // the centre of the screen.
        QCOMPARE(shownAt, QPoint(10 + (729 - 381) / 2, 10 + (507 - 239) / 2));
        QVERIFY(showsDesktopAt(background, screenCentre(QSize(381, 239))));
    }
};

QTEST_MAIN(SplashBackgroundTest)
#include "SplashBackgroundTest.moc"
