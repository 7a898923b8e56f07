#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class HeaderRows;
class QHeaderView;
class QTableView;

// The grid's row header: hidden, with fixed rows of one height, yet Qt's header keeps a
// section for every row. For ten million services that is 120 MB, which a reset of the grid
// would allocate and write on the window's thread at once (70 to 140 ms, several times that
// on a loaded machine). So before a read's list is taken, a header for its rows is grown
// beside the grid, a step per event, and the grid takes it as its rows are replaced. Paired
// bench_open runs, 10,000,000 entries on two cores: the window's longest stall from 86 to
// 89 ms down to the 51 to 55 ms of FileWork's own wait.
class GridRows : public QObject
{
public:
    // Rows a step adds: about 4 ms of the window's thread.
    static constexpr int defaultStepRows = 500'000;
    static void setStepRows(int rows) { s_stepRows = rows; }

    explicit GridRows(QTableView& grid);

    // Where the grid would grow by more than a step to show rows, grows a header for them in
    // steps first; then runs then, at once when no steps are needed.
    void ready(int rows, std::function<void()> then);
    // Runs change, which replaces the grid's rows by rows rows, with the header readied for them.
    void replace(int rows, const std::function<void()>& change);
    // The header readied for a read that is not taken goes.
    void dropSpare();

private:
    void configure(QHeaderView& header) const;
    void grow();

    static inline int s_stepRows = defaultStepRows;

    QTableView& m_grid;
    QPointer<QHeaderView> m_spare;
    HeaderRows* m_spareRows = nullptr; // the spare's model, which it owns
    int m_target = 0;
    std::function<void()> m_then;
};
