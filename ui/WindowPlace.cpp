/*
 * Chooses the window's opening rectangle from the saved one and the screens' work areas, and
 * stores it between runs.
 */
#include "WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace WindowPlace {

namespace {

constexpr char kPlace[] = "Window/place";

QRect centred(QSize size, const QRect& area)
{
    // An 800x600 window in a 1920x1040 area at (0, 0) goes to (560, 220); a size larger than the
    // area is cut to it first.
    const QSize fitted = size.boundedTo(area.size());
    return {QPoint(area.x() + (area.width() - fitted.width()) / 2,
                   area.y() + (area.height() - fitted.height()) / 2),
            fitted};
}

} // namespace

QRect choose(const QRect& saved, QSize defaultSize, const QList<QRect>& workAreas)
{
    if (workAreas.isEmpty()) return {QPoint(0, 0), defaultSize};
    // With nothing saved, load() returns a null rectangle, which is not valid and so leads to the
    // centred default.
    if (saved.isValid())
        for (const QRect& area : workAreas)
            if (area.contains(saved)) return saved;
    return centred(defaultSize, workAreas.first());
}

QList<QRect> workAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
    return areas;
}

QRect load(QSettings& store)
{
    return store.value(QLatin1String(kPlace)).toRect();
}

void save(QSettings& store, const QRect& place)
{
    store.setValue(QLatin1String(kPlace), place);
    // Writes the place out now instead of leaving it to QSettings' own delayed write.
    store.sync();
}

} // namespace WindowPlace
