#pragma once

#include <QString>
#include <vector>

class ListHistory;
class ListStep;

// The steps that move selected rows (ascending list rows). Each returns null when nothing
// would move. One block moves as a block; scattered rows reorder the list.

// Every row one place up (step -1) or down (+1) among the shown rows (ascending; null: all),
// swapping with the next shown row; nothing moves when a row is at that end.
ListStep* shiftStep(ListHistory& history, const QString& name, const std::vector<int>& rows, int step,
                    const std::vector<int>* shown);
// The rows, in their order, to stand before list row before (the row count: at the end).
ListStep* dropStep(ListHistory& history, const QString& name, const std::vector<int>& rows, int before);
