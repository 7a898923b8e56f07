#pragma once

#include "GroupIndex.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ServiceList;

// Counts the list's groups on a worker thread after every change of the list, undo
// included, while it is wanted; the newest count arrives by filled. A change that comes while
// a count runs stops it first (the list waits for it), and a count starts over once the
// changes have settled: a count about services that are no longer there never arrives. A
// reorder of a counted list is followed instead of counted again.
class GroupFill : public QObject
{
    Q_OBJECT
public:
    explicit GroupFill(ServiceList& list, QObject* parent = nullptr);
    ~GroupFill() override;

    // Off, nothing is counted; turned on, the list is counted at once.
    void setWanted(bool wanted);
    bool isCounting() const { return m_run != nullptr; }

signals:
    void filled(std::shared_ptr<const GroupIndex> index);

private:
    struct Run;
    void schedule();
    void start();
    void stop();
    void finish(quint64 number);
    void followReorder(const std::vector<int>& order);

    QPointer<ServiceList> m_list;
    bool m_wanted = false;
    bool m_scheduled = false;
    bool m_resetting = false;
    std::unique_ptr<Run> m_run;
    std::shared_ptr<const GroupIndex> m_last;     // the newest filled
    std::shared_ptr<const GroupIndex> m_followed; // m_last, reordered with the list under way
    quint64 m_runs = 0;
};
