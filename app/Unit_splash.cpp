/*
 * Shows the splash window and runs its picture effect forward, then in reverse. Splash samples
 * Shift, grabs the screen, shows the window and starts the PicShow, whose progress callback comes
 * back to PicShowProgress. There the end of the forward run picks a new effect and turns the
 * direction.
 */
#include "Unit_splash.h"

#include "Global.h"
#include "PicShow.h"
#include "SplashFont.h"
#include "Transitions.h"
#include "Unit_Main.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <thread>

// Resources of a static library have to be registered by hand, from outside any namespace.
static void registerSplashResources()
{
    Q_INIT_RESOURCE(splash);
}

TForm_Splash::TForm_Splash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Has to come before the picture is loaded from ":/splash/" below, or the image would be null.
    registerSplashResources();
    setObjectName(QStringLiteral("Form_Splash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(381, 239);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("NxPanel1"));
    panel->setGeometry(rect());
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);

    m_label = new QLabel(QStringLiteral("Kivora Version 2.0 CR"), panel);
    m_label->setObjectName(QStringLiteral("NxLabel1"));
    m_label->setGeometry(20, 9, 335, 50);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(splashFont());

    m_picShow = new PicShow(panel);
    m_picShow->setGeometry(3, 78, 375, 158);
    m_picShow->setPicture(QImage(QStringLiteral(":/splash/picture.jpg")));
    m_picShow->OnProgress = [this](PicShow& sender) { PicShowProgress(sender); };

    shiftDown = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
    // bounded() gives 0 to Count - 1, while styles start at 1.
    randomStyle = [this] { return int(m_random.bounded(Transitions::Count)) + 1; };
}

QPoint TForm_Splash::placement(const QRect& owner, QSize size, QPoint desktopTopLeft)
{
    // An owner at x 0 and 1920 wide puts a window 381 wide at 1539 / 2 = 769. One at x 100 and
    // only 200 wide gives 100 + (-181 / 2) = 10.
    return {std::max(desktopTopLeft.x(), owner.left() + (owner.width() - size.width()) / 2),
            std::max(desktopTopLeft.y(), owner.top() + (owner.height() - size.height()) / 2)};
}

void TForm_Splash::Splash(Global& global)
{
    m_label->setText(TForm_Main::baseTitle());
    global.AdminMode = shiftDown();
    // Before show(), or the grab could hold the splash itself.
    CreateBackground();
    if (const QWidget* owner = parentWidget())
        move(placement(owner->frameGeometry(), size(), owner->screen()->virtualGeometry().topLeft()));
    show();
    // Paints at once instead of waiting for the event loop, so the window is drawn before the
    // effect starts.
    repaint();
    // An unseeded generator would repeat the same effects at each start.
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    m_picShow->setReverse(false);
    m_picShow->setStyle(randomStyle());
    m_picShow->Execute();
}

void TForm_Splash::CreateBackground()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    // In desktop coordinates, while grabWindow counts from the screen's corner: on a screen
    // starting at x 1920, 2689 becomes 769.
    const QPoint at = placement(area, size(), screen->virtualGeometry().topLeft());
    move(at);
    // What lies under the window there, as the screen shows it now.
    const QPixmap under = screen->grabWindow(0, at.x() - area.x(), at.y() - area.y(), width(), height());
    m_picShow->setBgPicture(under.toImage());
}

void TForm_Splash::PicShowProgress(PicShow& sender)
{
    // The reverse run returns here, so the direction turns only once.
    if (sender.Progress() != 100 || sender.Reverse()) return;
    sender.setStyle(randomStyle());
    sender.setReverse(true);
    std::this_thread::sleep_for(turnPause);
}
