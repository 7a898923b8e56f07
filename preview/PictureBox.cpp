/*
 * Paints an optional grey frame and, inside it, the picture at the place pictureRect() works out
 * afresh for each paint.
 */
#include "PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(int frame, int margin, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_margin(margin)
{
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QRect PictureBox::pictureRect() const
{
    const int inset = m_frame + m_margin;
    const QRect room = rect().adjusted(inset, inset, -inset, -inset);
    if (m_picture.isNull() || room.isEmpty()) return {};
    // A 121 by 107 widget with frame 2 and margin 4 leaves 109 by 95; a square picture becomes 95
    // by 95 at x = 6 + 7 = 13.
    const QSize size = m_picture.size().scaled(room.size(), Qt::KeepAspectRatio);
    return QRect(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2,
                 size.width(), size.height());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_frame > 0) {
        QPen pen(QColor(0x80, 0x80, 0x80), m_frame);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // The pen is centred on its line, so half its width would otherwise fall outside the
        // widget.
        const qreal half = m_frame / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), m_picture);
}
