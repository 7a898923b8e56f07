#pragma once

#include "ChangeHistory.h"
#include "Service.h"

#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

class ListDocument;
class ListStep;
class ServiceList;

// The undo history of the open list document. The document's ListModified follows it: the
// list is modified unless the history stands where the last save (or the read of an
// unmodified list) left it, or past there by steps that keep the flag only. A read that
// replaces the list starts the history afresh; a merge becomes one step named "Sync" that
// keeps the flag. Memory stays bounded: at most StepLimit steps, and a step that takes the
// history past ByteLimit once made starts it afresh, so only that step can be taken back.
// A step that no longer fits the list it was recorded on starts it afresh too: the list
// stays as it is, marked modified.
class ListHistory : public ChangeHistory
{
    Q_OBJECT
public:
    static constexpr int StepLimit = 100;
    static constexpr size_t ByteLimit = size_t(256) << 20;

    explicit ListHistory(ListDocument& document, QObject* parent = nullptr);
    ~ListHistory() override;

    ServiceList& list();
    QUndoStack& stack() { return m_stack; }

    // Runs the step and keeps it. A step that keeps the flag (a merge) leaves an unmodified
    // list unmodified, and so does taking it back.
    void push(ListStep* step, bool keepsModified = false);
    void undo();
    void redo();
    size_t bytes() const;

    // A change shown while the edit panel is open (the empty row Add inserts), made outside
    // the history and taken back before the panel's own step, if any, is pushed. Undo and
    // Redo wait while one is shown.
    void showPending(ListStep* step);
    void dropPending();

    // A step found the list other than it recorded.
    void stepFailed() { m_failed = true; }
    // Whether the list has changed since the history last changed it or started afresh, and
    // the count of its changes taken as the history leaves it.
    bool findsListAsLeft() const;
    void leaveList();

    bool atCleanState() const override;

signals:
    // The rows a step changed, to be selected.
    void selectRows(const std::vector<int>& rows);

private:
    // After a step ran: starts afresh when it failed, then tells the document.
    void settle();
    void restart(bool modified);
    // A change that came past the history starts it afresh, the list marked modified.
    void catchUp();
    void read();

    ListDocument& m_document;
    QUndoStack m_stack;
    std::unique_ptr<ListStep> m_pending;
    bool m_failed = false;
    quint64 m_leftAt = 0;
};
