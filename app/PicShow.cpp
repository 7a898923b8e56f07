/*
 * Draws a transition between two layers fitted to the control's size, and plays it with a nested
 * event loop between steps. The picture setters drop the cached images; an empty or wrongly sized
 * one is rebuilt when next drawn, which also covers resizing. Execute() moves the progress and has
 * showProgress() paint each step at once.
 */
#include "PicShow.h"

#include "Transitions.h"

#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

PicShow::PicShow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicShow"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicShow::setStyle(int style)
{
    if (style >= 1 && style <= Transitions::Count) m_style = style;
}

void PicShow::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_to = QImage();
    m_frame = QImage();
    update();
}

void PicShow::setBgPicture(const QImage& background)
{
    m_bgPicture = background;
    m_from = QImage();
    m_frame = QImage();
    update();
}

void PicShow::refreshLayers()
{
    if (m_from.size() != size()) m_from = Transitions::tiledBackground(m_bgPicture, size());
    if (m_to.size() != size()) m_to = Transitions::stretchedPicture(m_picture, size());
}

void PicShow::showProgress(int progress)
{
    m_progress = progress;
    refreshLayers();
    m_frame = Transitions::render(m_style, m_from, m_to, m_progress);
    repaint();
}

void PicShow::paintEvent(QPaintEvent*)
{
    if (m_frame.size() != size()) {
        refreshLayers();
        m_frame = Transitions::render(m_style, m_from, m_to, m_progress);
    }
    QPainter(this).drawImage(0, 0, m_frame);
}

void PicShow::Execute()
{
    // The nested loop below can deliver a call back into here, and m_running turns it away.
    if (m_picture.isNull() || m_running) return;
    m_running = true;
    // The window holding the control may go while events are served between two steps.
    const QPointer<PicShow> alive(this);
    const auto done = qScopeGuard([&] {
        if (alive) m_running = false;
    });
    showProgress(m_reverse ? 100 : 0);
    for (;;) {
        // At least 1, so a step of 0 still ends the run. With 30 the progress goes 30, 60, 90,
        // 100.
        const int by = std::max(1, step);
        showProgress(m_reverse ? std::max(0, m_progress - by) : std::min(100, m_progress + by));
        if (OnProgress) OnProgress(*this);
        if (m_reverse ? m_progress <= 0 : m_progress >= 100) return;
        QEventLoop pause;
        QTimer::singleShot(delay, &pause, &QEventLoop::quit);
        pause.exec();
        // No member may be touched once the control is gone.
        if (!alive) return;
    }
}
