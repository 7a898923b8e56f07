/*
 * Builds icons that hold a drawing function rather than pixels. make() and fixed() each wrap a
 * drawing and a colour function in an Engine, which on a paint or pixmap request asks for the
 * colour of the mode, scales the painter to a 16-unit square and runs the drawing. make() reads
 * the application palette inside its colour function, so a new palette shows at the next
 * rendering.
 */
#include "PaletteIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace PaletteIcon {
namespace {

class Engine : public QIconEngine
{
public:
    Engine(Drawing draw, std::function<QColor(QIcon::Mode)> ink)
        : m_draw(std::move(draw)), m_ink(std::move(ink))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->translate(rect.topLeft());
        // In a 32 x 24 rect, x is scaled by 2 and y by 1.5, so a rect that is not square stretches
        // the drawing.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        m_draw(*painter, m_ink(mode));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, pm.rect(), mode, state);
        }
        // Set only after painting: until then pm.rect() and the painter both count in device
        // pixels, so the drawing fills the whole pixmap.
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    QIconEngine* clone() const override { return new Engine(*this); }
    QString key() const override { return QStringLiteral("kivora-palette"); }

private:
    Drawing m_draw;
    std::function<QColor(QIcon::Mode)> m_ink;
};

QPalette::ColorGroup groupOf(QIcon::Mode mode)
{
    return mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
}

} // namespace

QColor inkOf(Ink ink, const QPalette& palette, QPalette::ColorGroup group)
{
    const QColor text = palette.color(group, QPalette::ButtonText);
    // A disabled icon drops its hue and takes the palette's disabled text colour.
    if (ink == Ink::Text || group == QPalette::Disabled) return text;
    // Light hues on dark buttons, deep ones on light buttons.
    const bool dark = palette.color(group, QPalette::Button).lightness() < 128;
    switch (ink) {
    case Ink::Green:
        return dark ? QColor(0x6C, 0xCB, 0x78) : QColor(0x1E, 0x7B, 0x2C);
    case Ink::Red:
        return dark ? QColor(0xF2, 0x7D, 0x7D) : QColor(0xB0, 0x24, 0x24);
    case Ink::Blue:
        return dark ? QColor(0x7C, 0xB4, 0xF2) : QColor(0x1F, 0x5F, 0xB0);
    case Ink::Text:
        break;
    }
    return text;
}

QIcon make(Drawing draw, Ink ink)
{
    return QIcon(new Engine(std::move(draw), [ink](QIcon::Mode mode) {
        return inkOf(ink, QGuiApplication::palette(), groupOf(mode));
    }));
}

QIcon fixed(Drawing draw, const QColor& colour)
{
    return QIcon(new Engine(std::move(draw), [colour](QIcon::Mode mode) {
        return mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80) : colour;
    }));
}

Drawing glyph(const QString& text, int pixelSize, bool bold)
{
    return [text, pixelSize, bold](QPainter& p, const QColor& ink) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Counted in units of the 16-unit square: size 12 comes out as 24 pixels in a 32-pixel
        // icon.
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
    };
}

} // namespace PaletteIcon
