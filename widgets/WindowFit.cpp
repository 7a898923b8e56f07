/*
 * Shrinks and moves a window so that it lies, with its frame, in the available area of its screen.
 * fit() does this once from the current geometry; keep() attaches a Keeper, an event filter that
 * is a child of the window and calls fit() on show, when the queue next runs, and when the frame
 * margins appear.
 */
#include "WindowFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace WindowFit {
namespace {

QMargins frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool framed(const QWidget& window)
{
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

class Keeper : public QObject
{
public:
    explicit Keeper(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window) return false;
        switch (event->type()) {
        case QEvent::Show:
            fit(m_window);
            // Again once the window's own show has run: a box sets its size there.
            QMetaObject::invokeMethod(
                this, [this] { fit(m_window); }, Qt::QueuedConnection);
            // Null margins on a framed window mean the frame is still to come; the first move or
            // resize that finds them set clears the flag, so later ones don't refit.
            m_frameAwaited = framed(m_window) && frameOf(m_window).isNull();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager frames a window a moment after it is mapped.
            if (m_frameAwaited && !frameOf(m_window).isNull()) {
                m_frameAwaited = false;
                fit(m_window);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_frameAwaited = false;
};

} // namespace

void fit(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    // With room 800 x 600, size 1000 x 500 and minimum 900 x 550, this gives 800 x 550.
    const QSize bounded = window.size().boundedTo(room).expandedTo(window.minimumSize().boundedTo(room));
    if (bounded != window.size()) {
        // A minimum larger than the room would keep the window from shrinking.
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.resize(bounded);
    }
    QRect outer(window.pos(), window.size().grownBy(frame));
    // Right and bottom come first so that left and top win if the window is still too large,
    // keeping its title bar reachable.
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    if (outer.topLeft() != window.pos()) window.move(outer.topLeft());
}

void keep(QWidget& window)
{
    new Keeper(window);
}

} // namespace WindowFit
