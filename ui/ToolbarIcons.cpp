/*
 * Maps a toolbar index to an icon that is either a text glyph or one of the small painter
 * functions here. Those functions are passed to PaletteIcon::make together with an Ink, and get
 * the actual colour as a parameter, so none of them fixes its own. Their shapes share one
 * coordinate grid, with points between 1.5 and 14.5.
 */
#include "ToolbarIcons.h"

#include "PaletteIcon.h"

#include <QPainter>

namespace ToolbarIcons {
namespace {

using PaletteIcon::glyph;
using PaletteIcon::Ink;

// Clears the brush as well as setting the pen, because drawPolygon, drawRect and drawEllipse fill
// with the current brush. A shape that wants a fill must therefore set its brush after this call.
void outline(QPainter& p, const QColor& ink, qreal width = 1.3)
{
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void folder(QPainter& p, const QColor& ink)
{
    outline(p, ink);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
}

void floppy(QPainter& p, const QColor& ink)
{
    outline(p, ink);
    // The corner from (12, 2) to (14, 4) is cut off. The lower rectangle ends at 9 + 5 = 14, right
    // on the body's bottom edge.
    p.drawPolygon(QPolygonF({{2, 2}, {12, 2}, {14, 4}, {14, 14}, {2, 14}}));
    p.drawRect(QRectF(5, 2, 5.5, 4));
    p.drawRect(QRectF(4.5, 9, 7, 5));
}

void play(QPainter& p, const QColor& ink)
{
    // Without a pen the triangle is fill only, and no stroke widens it.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{4, 2.5}, {13.5, 8}, {4, 13.5}}));
}

void pencil(QPainter& p, const QColor& ink)
{
    outline(p, ink, 1.2);
    // Only the shaft is filled; the brush is cleared again so that the tip stays hollow. Both
    // share the edge from (5, 9.5) to (7, 11.5).
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{5, 9.5}, {11, 3.5}, {13, 5.5}, {7, 11.5}}));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{5, 9.5}, {7, 11.5}, {3, 13.5}}));
}

void magnifier(QPainter& p, const QColor& ink)
{
    outline(p, ink, 1.7);
    p.drawEllipse(QPointF(6.5, 6.5), 4.2, 4.2);
    // On the diagonal the rim lies at about 6.5 + 4.2 × 0.707 = 9.47, so the handle starts just
    // outside it.
    p.drawLine(QPointF(9.6, 9.6), QPointF(14, 14));
}

void exitDoor(QPainter& p, const QColor& ink)
{
    outline(p, ink, 1.6);
    // A polyline is not closed, which leaves the frame's right side open for the arrow.
    p.drawPolyline(QPolygonF({{9, 3}, {3, 3}, {3, 13}, {9, 13}}));
    p.drawLine(QPointF(6.5, 8), QPointF(14, 8));
    p.drawPolyline(QPolygonF({{11, 5}, {14, 8}, {11, 11}}));
}

} // namespace

// Indexes 0 to 17 each have an icon, with 1 and 16 sharing one; any other number, negative ones
// included, gives a null QIcon.
QIcon icon(int index)
{
    switch (index) {
    case 0:
        return PaletteIcon::make(folder, Ink::Text);
    case 1:
    case 16:
        return PaletteIcon::make(floppy, Ink::Text);
    case 2:
        return PaletteIcon::make(glyph(QStringLiteral("+"), 16), Ink::Green);
    case 3:
        return PaletteIcon::make(pencil, Ink::Blue);
    case 4:
        return PaletteIcon::make(glyph(QStringLiteral("\u2715"), 14), Ink::Red);
    case 5:
        return PaletteIcon::make(glyph(QStringLiteral("\u25B2"), 12), Ink::Blue);
    case 6:
        return PaletteIcon::make(glyph(QStringLiteral("\u25BC"), 12), Ink::Blue);
    case 7:
        return PaletteIcon::make(glyph(QStringLiteral("Aa"), 10), Ink::Text);
    case 8:
        return PaletteIcon::make(glyph(QStringLiteral("AB"), 9), Ink::Text);
    case 9:
        return PaletteIcon::make(glyph(QStringLiteral("ab"), 10), Ink::Text);
    case 10:
        return PaletteIcon::make(magnifier, Ink::Text);
    case 11:
        return PaletteIcon::make(play, Ink::Green);
    case 12:
        return PaletteIcon::make(exitDoor, Ink::Red);
    case 13:
        return PaletteIcon::make(glyph(QStringLiteral("\u2B07"), 14), Ink::Green);
    case 14:
        return PaletteIcon::make(glyph(QStringLiteral("\u21BB"), 15), Ink::Blue);
    case 15:
        return PaletteIcon::make(glyph(QStringLiteral("i"), 14), Ink::Blue);
    case 17:
        return PaletteIcon::make(glyph(QStringLiteral("\u2699"), 14, false), Ink::Text);
    default:
        return {};
    }
}

} // namespace ToolbarIcons
