/*
 * Lists the installed faces, picks the splash title's from that list, and asks for a bold
 * condensed font when none fits. The picking is kept apart from the font database, so its result
 * depends on the list alone.
 */
#include "SplashFont.h"

#include <QFontDatabase>
#include <tuple>

namespace {

bool condensed(const FontFace& face)
{
    const QString name = face.family + QLatin1Char(' ') + face.style;
    return name.contains(QLatin1String("Condensed"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("Narrow"), Qt::CaseInsensitive);
}

} // namespace

std::optional<FontFace> pickSplashFace(const QList<FontFace>& faces)
{
    std::optional<FontFace> best;
    for (const FontFace& face : faces) {
        // This exact family wins at once, whatever its weight, slant or place in the list.
        if (face.family == QLatin1String("Bernard MT Condensed")) return face;
        // The weights compared below are negated so that the smaller tuple is the heavier face:
        // 900 beats 700 because -900 is less than -700.
        if (face.italic || face.weight < QFont::Bold || !condensed(face)) continue;
        // Heaviest first; names only break ties, so the pick does not depend on the listing order.
        if (!best || std::tuple(-face.weight, face.family, face.style) <
                         std::tuple(-best->weight, best->family, best->style))
            best = face;
    }
    return best;
}

QFont splashFont()
{
    QList<FontFace> faces;
    for (const QString& family : QFontDatabase::families())
        for (const QString& style : QFontDatabase::styles(family))
            faces.append(
                {family, style, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)});
    QFont font;
    if (const std::optional<FontFace> face = pickSplashFace(faces)) {
        font = QFontDatabase::font(face->family, face->style, 12);
    } else {
        font.setBold(true);
        font.setStretch(QFont::Condensed);
    }
    // Replaces the point size of 12 given above.
    font.setPixelSize(32);
    return font;
}
