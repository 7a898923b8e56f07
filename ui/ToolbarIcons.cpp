#include "ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace ToolbarIcons {
namespace {

// A glyph drawn on a transparent 16 x 16 square, for commands Qt has no standard icon for.
QIcon glyph(const QString& text, const QColor& color, int pixelSize = 13, bool bold = true)
{
    QPixmap pm(32, 32);
    pm.setDevicePixelRatio(2.0);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
    return QIcon(pm);
}

} // namespace

QIcon icon(int index, const QStyle* style)
{
    const QColor blue(0x1F, 0x5F, 0xB0), green(0x2E, 0x8B, 0x3A), red(0xB0, 0x24, 0x24),
        grey(0x40, 0x40, 0x40);
    switch (index) {
    case 0:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 1:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 2:
        return glyph(QStringLiteral("+"), green, 16);
    case 3:
        return glyph(QStringLiteral("\u270E"), blue, 14, false);
    case 4:
        return glyph(QStringLiteral("\u2715"), red, 13);
    case 5:
        return glyph(QStringLiteral("\u25B2"), blue, 12);
    case 6:
        return glyph(QStringLiteral("\u25BC"), blue, 12);
    case 7:
        return glyph(QStringLiteral("Aa"), grey, 10);
    case 8:
        return glyph(QStringLiteral("AB"), grey, 9);
    case 9:
        return glyph(QStringLiteral("ab"), grey, 10);
    case 10:
        return glyph(QStringLiteral("\u2315"), grey, 15);
    case 11:
        return style->standardIcon(QStyle::SP_MediaPlay);
    case 12:
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    case 13:
        return glyph(QStringLiteral("\u2B07"), green, 14);
    case 14:
        return style->standardIcon(QStyle::SP_BrowserReload);
    case 15:
        return glyph(QStringLiteral("i"), blue, 13);
    case 16:
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    case 17:
        return glyph(QStringLiteral("\u2699"), grey, 14, false);
    default:
        return {};
    }
}

} // namespace ToolbarIcons
