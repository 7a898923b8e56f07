#pragma once

#include "Service.h"

#include <QObject>
#include <QUndoStack>
#include <optional>
#include <functional>
#include <vector>

class ListStep;
class ServiceList;

// The undo history of the open list. It decides ListModified: the list is modified unless
// the history stands where the last save (or the read) left it. Memory stays bounded: at
// most StepLimit steps, and a step that would take the history past ByteLimit starts it
// afresh, so only that step can be taken back.
class ListHistory : public QObject
{
    Q_OBJECT
public:
    static constexpr int StepLimit = 100;
    static constexpr size_t ByteLimit = size_t(256) << 20;

    ListHistory(ServiceList& list, std::function<bool()> modified, std::function<void(bool)> setModified,
                QObject* parent = nullptr);

    ServiceList& list() { return m_list; }
    QUndoStack& stack() { return m_stack; }

    // Runs the step and keeps it. A step that keeps the flag (a merge) leaves an unmodified
    // list unmodified.
    void push(ListStep* step, bool keepsModified = false);
    void undo();
    void redo();
    // A read is about to run. A merge keeps the list as it stands, to record what it changed.
    void aboutToRead(bool merging);
    // The read ran: after a merge its changes are one step, named name, that leaves the
    // modified flag as it was; a read that replaced the list starts the history afresh.
    void read(const QString& name);
    // A save wrote the list as it stands.
    void saved();
    size_t bytes() const;

signals:
    // The rows a step changed, to be selected.
    void selectRows(const std::vector<int>& rows);

private:
    void updateModified();
    void restart(bool modified);

    ServiceList& m_list;
    std::function<bool()> m_modified;
    std::function<void(bool)> m_setModified;
    QUndoStack m_stack;
    std::optional<std::vector<Service>> m_beforeMerge;
};
