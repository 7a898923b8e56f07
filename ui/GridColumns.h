#pragma once

class QSettings;
class QTableView;

// The grid's column widths, which the user drags, and whether the group column is shown,
// kept in the settings store between runs. Without saved values the grid keeps its defaults.
namespace GridColumns {

void restore(QTableView& grid, QSettings& store);
void save(const QTableView& grid, QSettings& store);

} // namespace GridColumns
