/*
 * Saves the grid's column widths as a list in column order, with a separate flag for the group
 * column, and applies them again. Both functions take the column count from the model, so the grid
 * needs its model before either runs.
 */
#include "GridColumns.h"

#include "ServiceList.h"

#include <QSettings>
#include <QTableView>
#include <QVariantList>

namespace {

const char* const kWidths = "Grid/ColumnWidths";
const char* const kGroupShown = "Grid/GroupColumn";
// Narrower than this a column cannot be found again to be dragged back.
constexpr int kMinWidth = 8;
constexpr int kMaxWidth = 4000;

} // namespace

namespace GridColumns {

void restore(QTableView& grid, QSettings& store)
{
    const QVariantList widths = store.value(QLatin1String(kWidths)).toList();
    const int columns = grid.model() ? grid.model()->columnCount() : 0;
    for (int c = 0; c < std::min(int(widths.size()), columns); ++c) {
        bool ok = false;
        const int width = widths[c].toInt(&ok);
        // Each width is judged alone, so one bad entry does not cost the others. A hidden column
        // is saved as 0, which is under 8 and leaves the width the grid already has.
        if (ok && width >= kMinWidth && width <= kMaxWidth) grid.setColumnWidth(c, width);
    }
    if (store.contains(QLatin1String(kGroupShown)))
        grid.setColumnHidden(ServiceList::ColGroup, !store.value(QLatin1String(kGroupShown)).toBool());
}

void save(const QTableView& grid, QSettings& store)
{
    QVariantList widths;
    const int columns = grid.model() ? grid.model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        widths << grid.columnWidth(c);
    store.setValue(QLatin1String(kWidths), widths);
    store.setValue(QLatin1String(kGroupShown), !grid.isColumnHidden(ServiceList::ColGroup));
}

} // namespace GridColumns
