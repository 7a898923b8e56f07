#pragma once

#include "Service.h"

#include <QObject>
#include <QUndoStack>
#include <optional>
#include <vector>

class ListDocument;
class ListStep;
class ServiceList;

// The undo history of the open list document. It decides ListModified: the list is modified
// unless the history stands where the last save (or the read) left it. A read that replaces
// the list starts the history afresh; a merge becomes one step named "Sync" that leaves the
// flag as it was. Memory stays bounded: at most StepLimit steps, and a step that would take
// the history past ByteLimit starts it afresh, so only that step can be taken back.
class ListHistory : public QObject
{
    Q_OBJECT
public:
    static constexpr int StepLimit = 100;
    static constexpr size_t ByteLimit = size_t(256) << 20;

    explicit ListHistory(ListDocument& document, QObject* parent = nullptr);

    ServiceList& list();
    QUndoStack& stack() { return m_stack; }

    // Runs the step and keeps it. A step that keeps the flag (a merge) leaves an unmodified
    // list unmodified.
    void push(ListStep* step, bool keepsModified = false);
    void undo();
    void redo();
    size_t bytes() const;

signals:
    // The rows a step changed, to be selected.
    void selectRows(const std::vector<int>& rows);

private:
    void updateModified();
    void restart(bool modified);
    // A merge keeps the list as it stands, to record what it changed.
    void aboutToRead();
    void read();

    ListDocument& m_document;
    QUndoStack m_stack;
    std::optional<std::vector<Service>> m_beforeMerge;
};
