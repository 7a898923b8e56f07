#pragma once

#include <QList>
#include <QRect>

class QSettings;

// Where the main window opens, and its place kept in the settings store between runs.
namespace WindowPlace {

// The saved place when it lies wholly in the work area of one of the screens present;
// otherwise the default size centred in the first (primary) work area. Never larger than
// the work area it opens in.
QRect choose(const QRect& saved, QSize defaultSize, const QList<QRect>& workAreas);

// The work areas of the screens present, the primary one first.
QList<QRect> workAreas();

QRect load(QSettings& store);
void save(QSettings& store, const QRect& place);

} // namespace WindowPlace
