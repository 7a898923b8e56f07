#pragma once

#include "RecordedChange.h"
#include "ServiceList.h"

#include <QUndoCommand>
#include <vector>

class ListHistory;

// One change of the list that can be taken back. A step keeps only what it changed: the
// services it took out or overwrote, or the order it made. A step acts only on the list as
// the history's steps left it (its change count tells), and the list checks the rows it
// names; a step that no longer fits the list tells the history, which starts afresh.
class ListStep : public QUndoCommand, protected RecordedChange
{
public:
    ListStep(ListHistory& history, const QString& name);
    // The memory the step holds, for the history's cap.
    virtual size_t bytes() const = 0;

    void redo() final;
    void undo() final;
    // The change was made before the step was pushed: the push leaves the list alone.
    void markMade() { m_made = true; }
    // Made on a list that was not modified, the step leaves it unmodified.
    void keepModified() { m_keepsModified = true; }
    bool keepsModified() const { return m_keepsModified; }

protected:
    // False when the list refused the rows the step names.
    virtual bool apply() = 0;
    virtual bool revert() = 0;
    ServiceList& list();
    void select(const std::vector<int>& rows);
    // Names a step merged with the next one.
    void nameMerged(const ListStep& next);

private:
    void act(bool (ListStep::*change)());

    ListHistory& m_history;
    bool m_made = false;
    bool m_keepsModified = false;
};

// Rows taken out of the list (Delete) or put into it (Add).
class RowsStep : public ListStep
{
public:
    static RowsStep* removal(ListHistory& history, const QString& name, std::vector<int> rows);
    static RowsStep* insertion(ListHistory& history, const QString& name, StoredServices services);

    size_t bytes() const override;

private:
    bool apply() override;
    bool revert() override;
    RowsStep(ListHistory& history, const QString& name, std::vector<int> rows, StoredServices services,
             bool inserting);
    bool take();
    bool put();

    std::vector<int> m_rows;
    StoredServices m_services; // held while they are out of the list
    bool m_inserting;
};

// Services overwritten in place (Save of an edit, the case commands). A merge is recorded
// once made, with the services it updated and the count it appended at the end.
class ChangeStep : public ListStep
{
public:
    ChangeStep(ListHistory& history, const QString& name, StoredServices before, StoredServices after);
    static ChangeStep* madeMerge(ListHistory& history, const QString& name, StoredServices before,
                                 StoredServices after, int appended);
    // The step that gives each of the rows its name (names[i] to rows[i]); null when no name
    // would change.
    static ChangeStep* renaming(ListHistory& history, const QString& name, const std::vector<int>& rows,
                                const std::vector<QString>& names);

    size_t bytes() const override;

private:
    bool apply() override;
    bool revert() override;

    StoredServices m_before, m_after;
    StoredServices m_appended; // held while undone
    int m_appendedCount = 0;
    bool m_merge = false;
};

// Moves of the same rows, one after the other, merge into one step: a hundred presses of
// Ctrl+Down are one step, not a hundred that push everything else out of the history. A
// step merged from moves of different names is named "Move", as a drag is.
constexpr int kMoveStepId = 1;

// A block of rows moved together.
class BlockMoveStep : public ListStep
{
public:
    BlockMoveStep(ListHistory& history, const QString& name, int first, int count, int to);

    size_t bytes() const override { return sizeof(*this); }
    int id() const override { return kMoveStepId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    bool apply() override;
    bool revert() override;

    int m_first, m_count, m_to;
};

// The list reordered (sort, a scattered selection moved): row i after the step is row
// order[i] before it.
class OrderStep : public ListStep
{
public:
    enum class Kind { Sort, Move };
    OrderStep(ListHistory& history, const QString& name, std::vector<int> order,
              std::vector<int> selectedAfter, Kind kind);
    // Where rows (ascending) stand once the order is made, ascending: a selection kept.
    static std::vector<int> placesAfter(const std::vector<int>& order, const std::vector<int>& rows);

    size_t bytes() const override;
    int id() const override { return m_kind == Kind::Move ? kMoveStepId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    bool apply() override;
    bool revert() override;
    void invert();

    std::vector<int> m_order, m_inverse;
    std::vector<int> m_selectedAfter, m_selectedBefore;
    Kind m_kind;
};
