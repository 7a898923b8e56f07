#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <vector>

class FilterBar;
class QAction;
class QTableView;
class ServiceList;
struct Session;

// The commands of the grid's context menu beside Check streams, each with its key: Undo and
// Redo (named after the step they take back or make again), sorting by name, finding and
// deleting duplicates, finding header entries, writing names in Latin letters, the filter bar,
// and moving the rows dragged within the grid. They run only while the window is browsing.
class ListCommands : public QObject
{
    Q_OBJECT
public:
    ListCommands(Session& session, QTableView& grid, FilterBar& filterBar);

    // Undo and Redo show the step they take back or make again, and are off without one.
    void showHistoryOn(QAction& undo, QAction& redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void undo();
    void redo();
    void sortAscending();
    void sortDescending();
    void findDuplicates();
    void deleteDuplicates();
    void latinNames();
    void findHeaders();
    void openFilter();
    void moveDropped(int before);

private:
    bool browsing() const;
    void sort(bool descending);
    // Looks for duplicates of the whole list, off the window's thread when it takes long, and
    // hands them to take; none found is said in a box.
    void withDuplicates(std::function<void(std::vector<int> rows)> take);
    // Runs the query over the rows shown, off the window's thread when it takes long, and
    // hands the rows it found to take; none found is said in a box.
    using RowQuery = std::function<std::vector<int>(const ServiceList&, const std::vector<int>* within,
                                                    const std::atomic<bool>& cancelled)>;
    void withFoundRows(const QString& progress, RowQuery query, const QString& noneFound,
                       std::function<void(std::vector<int> rows)> take);
    void updateHistoryActions();

    Session& m_session;
    FilterBar& m_filterBar;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    // The mouse release that ends a drag reaches the grid after the drop: it would select the
    // row under the mouse alone instead of the rows just moved.
    bool m_dropped = false;
};
