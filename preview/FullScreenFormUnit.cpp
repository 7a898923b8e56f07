#include "FullScreenFormUnit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

TFullScreenForm::TFullScreenForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FullScreenForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    resize(639, 436);
    setFocusPolicy(Qt::StrongFocus);
}

TFullScreenForm::~TFullScreenForm()
{
    giveBack();
}

void TFullScreenForm::borrow(QWidget* area)
{
    m_area = area;
    m_areaGeometry = area->geometry();
    winId();
    QWindow* surface = area->windowHandle();
    m_areaHome = surface->parent();
    // Only the native window moves: re-parenting the widget would make Qt recreate it.
    surface->setParent(windowHandle());
    area->setGeometry(0, 0, width(), height());
}

void TFullScreenForm::giveBack()
{
    if (!m_area) return;
    m_area->setGeometry(m_areaGeometry);
    m_area->windowHandle()->setParent(m_areaHome);
    m_area = nullptr;
}

void TFullScreenForm::done(int result)
{
    // Closing destroys the form's native window with every window inside it: the lent
    // one goes home first.
    giveBack();
    QDialog::done(result);
}

int TFullScreenForm::monitorFor(const QList<QRect>& monitors, const QRect& window)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect common = monitors[i].intersected(window);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best >= 0) return best;
    // Distance from the window's centre to each monitor's nearest point.
    const QPoint centre = window.center();
    qint64 bestDistance = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i];
        const qint64 dx = std::max({m.left() - centre.x(), 0, centre.x() - m.right()});
        const qint64 dy = std::max({m.top() - centre.y(), 0, centre.y() - m.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QScreen* TFullScreenForm::screenFor(const QRect& window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> bounds;
    for (const QScreen* s : screens)
        bounds << s->geometry();
    const int index = monitorFor(bounds, window);
    return index < 0 ? QGuiApplication::primaryScreen() : screens[index];
}

void TFullScreenForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFullScreenForm::FormShow()
{
    // Painted at once rather than by serving pending events here: a key served while the
    // modal showing has not yet started its loop would close the form too early.
    repaint();
    activateWindow();
    setFocus();
}

void TFullScreenForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyPress(event);
}

void TFullScreenForm::FormKeyPress(QKeyEvent* event)
{
    // Letters, digits, space, Enter, Escape and Backspace carry a character; arrows,
    // function keys and modifiers alone do not.
    if (!event->text().isEmpty()) accept();
    event->accept();
}
