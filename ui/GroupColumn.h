#pragma once

class QTableView;

// The grid's group column: hidden, so the grid keeps its layout for lists without groups,
// until the user ticks "Group" in the header's context menu. The actions added to the header
// follow in that menu.
namespace GroupColumn {

void install(QTableView& grid);

} // namespace GroupColumn
