#pragma once

#include "ServiceList.h"

#include <QUndoCommand>
#include <vector>

class ListHistory;

// One change of the list that can be taken back. A step keeps only what it changed: the
// services it took out or overwrote, or the order it made.
class ListStep : public QUndoCommand
{
public:
    ListStep(ListHistory& history, const QString& name);
    // The memory the step holds, for the history's cap.
    virtual size_t bytes() const = 0;

protected:
    ServiceList& list();
    void select(const std::vector<int>& rows);

private:
    ListHistory& m_history;
};

// Rows taken out of the list (Delete) or put into it (Add).
class RowsStep : public ListStep
{
public:
    static RowsStep* removal(ListHistory& history, const QString& name, std::vector<int> rows);
    static RowsStep* insertion(ListHistory& history, const QString& name,
                               std::vector<PlacedService> services);

    void redo() override;
    void undo() override;
    size_t bytes() const override;

private:
    RowsStep(ListHistory& history, const QString& name, std::vector<int> rows,
             std::vector<PlacedService> services, bool inserting);
    void take();
    void put();

    std::vector<int> m_rows;
    std::vector<PlacedService> m_services; // held while they are out of the list
    bool m_inserting;
};

// Services overwritten in place (Save of an edit, the case commands). A merge is recorded
// once made, with the services it updated and the count it appended at the end.
class ChangeStep : public ListStep
{
public:
    ChangeStep(ListHistory& history, const QString& name, std::vector<PlacedService> before,
               std::vector<PlacedService> after);
    static ChangeStep* madeMerge(ListHistory& history, const QString& name, std::vector<PlacedService> before,
                                 std::vector<PlacedService> after, int appended);

    void redo() override;
    void undo() override;
    size_t bytes() const override;

private:
    std::vector<PlacedService> m_before, m_after;
    std::vector<PlacedService> m_appended; // held while undone
    int m_appendedCount = 0;
    bool m_made = false;
    bool m_merge = false;
};

// A block of rows moved together.
class BlockMoveStep : public ListStep
{
public:
    BlockMoveStep(ListHistory& history, const QString& name, int first, int count, int to);

    void redo() override;
    void undo() override;
    size_t bytes() const override { return sizeof(*this); }

private:
    int m_first, m_count, m_to;
};

// The list reordered (sort, a scattered selection moved): row i after the step is row
// order[i] before it.
class OrderStep : public ListStep
{
public:
    OrderStep(ListHistory& history, const QString& name, std::vector<int> order,
              std::vector<int> selectedAfter);

    void redo() override;
    void undo() override;
    size_t bytes() const override;

private:
    std::vector<int> m_order, m_inverse;
    std::vector<int> m_selectedAfter, m_selectedBefore;
};

// The size of what a service holds, for the history's cap.
size_t serviceBytes(const Service& service);
