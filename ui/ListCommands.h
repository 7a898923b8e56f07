#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class TForm_Main;

// The commands of the grid's context menu beside Check streams, each with its key: Undo and
// Redo (named after the step they take back or make again), sorting by name, finding and
// deleting duplicates, the filter bar, and moving the rows dragged within the grid. They run
// only while the window is browsing.
class ListCommands : public QObject
{
    Q_OBJECT
public:
    explicit ListCommands(TForm_Main& window);

    // An action by its object name ("actUndo", "actSortAscending" ...).
    QAction* action(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void undo();
    void redo();
    void sortAscending();
    void sortDescending();
    void findDuplicates();
    void deleteDuplicates();
    void openFilter();
    void moveDropped(int before);

private:
    QAction* addAction(const char* name, const QString& text, QList<QKeySequence> keys,
                       void (ListCommands::*run)());
    bool browsing() const;
    void sort(bool descending);
    // Looks for duplicates of the whole list, off the window's thread when it takes long, and
    // hands them to take; none found is said in a box.
    void withDuplicates(std::function<void(std::vector<int> rows)> take);
    void updateHistoryActions();

    TForm_Main& m_window;
    QAction* m_undo;
    QAction* m_redo;
    // The mouse release that ends a drag reaches the grid after the drop: it would select the
    // row under the mouse alone instead of the rows just moved.
    bool m_dropped = false;
};
