#include "GroupFill.h"

#include "ServiceList.h"
#include "WorkerThread.h"

#include <QTimer>
#include <atomic>

struct GroupFill::Run
{
    std::atomic<bool> cancelled = false;
    std::shared_ptr<GroupIndex> index = std::make_shared<GroupIndex>();
    quint64 changes = 0;
    quint64 number = 0;
    std::unique_ptr<WorkerThread> worker;
};

GroupFill::GroupFill(ServiceList& list, QObject* parent) : QObject(parent), m_list(&list)
{
    // Whoever changes the list waits for the count to stop; a list that goes too.
    connect(&list, &ServiceList::aboutToChange, this, &GroupFill::stop);
    // Nothing is counted while the list is reset: a read fills it row by row meanwhile.
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetting = true; });
    connect(&list, &ServiceList::reordered, this, &GroupFill::followReorder);
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        m_resetting = false;
        if (m_followed) {
            m_last = std::exchange(m_followed, nullptr);
            emit filled(m_last);
        } else {
            schedule();
        }
    });
    connect(&list, &QAbstractItemModel::rowsInserted, this, &GroupFill::schedule);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, &GroupFill::schedule);
    connect(&list, &QAbstractItemModel::rowsMoved, this, &GroupFill::schedule);
    connect(&list, &QAbstractItemModel::dataChanged, this, &GroupFill::schedule);
}

GroupFill::~GroupFill()
{
    stop();
}

void GroupFill::setWanted(bool wanted)
{
    m_wanted = wanted;
    if (wanted) {
        schedule();
    } else {
        stop();
        m_last = nullptr;
    }
}

void GroupFill::schedule()
{
    if (!m_wanted || m_scheduled) return;
    // One count for the many signals a change may give.
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        if (m_wanted) start();
    });
}

void GroupFill::start()
{
    stop();
    if (!m_list || m_resetting) return;
    m_run = std::make_unique<Run>();
    Run* run = m_run.get();
    run->number = ++m_runs;
    run->changes = m_list->changeCount();
    const ServiceList* list = m_list.data();
    run->worker =
        std::make_unique<WorkerThread>([run, list] { *run->index = GroupIndex::of(*list, &run->cancelled); });
    run->worker->start(this, [this, number = run->number] { finish(number); });
}

void GroupFill::stop()
{
    if (!m_run) return;
    m_run->cancelled = true;
    m_run->worker->wait();
    m_run.reset();
}

void GroupFill::finish(quint64 number)
{
    if (!m_run || m_run->number != number) return; // stopped meanwhile: its answer is gone with it
    Run* run = m_run.get();
    const bool current = !run->cancelled && m_list && m_list->changeCount() == run->changes;
    std::shared_ptr<const GroupIndex> index = run->index;
    m_run->worker->wait();
    m_run.reset();
    if (!current) return;
    m_last = std::move(index);
    emit filled(m_last);
}

void GroupFill::followReorder(const std::vector<int>& order)
{
    // Held for the list up to the reorder, the one change since. Following it costs a pass over
    // the rows' groups, where counting again reads every service, scattered by the reorder:
    // moving a group went from 497 to 51 ms, bench_window PLAYLIST 5 roup (bench/RESULTS.md).
    if (!m_wanted || !m_last || !m_list || m_last->changeCount + 1 != m_list->changeCount()) return;
    m_followed = std::make_shared<const GroupIndex>(m_last->reordered(order, m_list->changeCount()));
}
