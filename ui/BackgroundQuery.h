#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class ListHistory;
class ListStep;
class QProgressDialog;
class QWidget;
class ServiceList;
class WorkerThread;

// A query of the list that may take longer than the window may wait runs on a worker thread.
// The window waits for it up to waitMs; a query done by then is taken at once, as if it had
// run in place. A longer one leaves the window with a modal progress box offering Cancel
// (which keeps the list from changing under the query), and its answer is taken when it
// returns. A cancelled query is never taken, nor one whose list changed meanwhile: its answer
// is about services that are no longer there.
class BackgroundQuery : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<void(const std::atomic<bool>& cancelled)>;

    static constexpr int waitMs = 50; // leaves room for the box and a repaint within 100 ms

    // Runs work over the list, then take on the window's thread once work has returned
    // uncancelled and the list is as it was when work started.
    static void run(QWidget* window, const ServiceList& list, const QString& label, Work work,
                    std::function<void()> take);
    // A step made over the history's list on a worker, as run's work, then pushed: none when
    // make gives none.
    using MakeStep = std::function<ListStep*(const std::atomic<bool>& cancelled)>;
    static void pushMade(QWidget* window, ListHistory& history, const QString& label, MakeStep make);
    ~BackgroundQuery() override;

    // A window-modal progress box with Cancel that stays up until its owner closes it; Cancel
    // only emits canceled, for the owner to stop its work first.
    static QProgressDialog* progressBox(QWidget* window, const QString& label, const QString& name);

private:
    BackgroundQuery(QWidget* window, const ServiceList& list, Work work, std::function<void()> take);
    void showProgress(const QString& label);
    void cancel();
    void finish();

    std::atomic<bool> m_cancelled = false;
    std::unique_ptr<WorkerThread> m_worker;
    std::function<void()> m_take;
    const ServiceList& m_list;
    quint64 m_listChanges;
    QProgressDialog* m_progress = nullptr;
};
