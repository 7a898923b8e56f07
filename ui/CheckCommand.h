#pragma once

#include "CheckJob.h"
#include "CheckResults.h"

#include <QObject>

class CheckDelegate;
class ListHistory;
class Prompts;
class QProgressDialog;
class QTableView;
class ServiceList;
class WindowMode;

// "Check streams" (the grid's context menu, Ctrl+K): probes every stream and picon URL of the
// list on a thread of its own while the window stays usable, colours the rows by the results,
// then reports the counts and offers to delete the services whose stream is dead, once the
// window is browsing again (not while a service is being edited or a box is open). The results
// last until the list is next read (its replaced signal) or saved (the save calls clearResults).
class CheckCommand : public QObject
{
    Q_OBJECT
public:
    CheckCommand(Prompts& prompts, ListHistory& history, WindowMode& mode, QTableView* grid);
    ~CheckCommand() override;

    const CheckResults& results() const { return m_results; }
    CheckDelegate* delegate() const { return m_delegate; }
    QProgressDialog* progressDialog() const { return m_dialog; }
    bool isRunning() const { return m_job != nullptr; }

public slots:
    void start();
    // The check stops without its final question; what it found so far stays shown.
    void cancel();
    // Forgets the check, stopping it if it runs.
    void clearResults();

signals:
    // A check ended: cancelled, or completed and its final box answered.
    void finished();

private:
    void takeResults(const CheckJob::Batch& batch);
    void showProgress(int done, int total);
    void end(bool completed);
    void dropJob();
    void askAboutDead();

    Prompts& m_prompts;
    ListHistory& m_history;
    WindowMode& m_mode;
    ServiceList& m_list;
    QTableView* m_grid;
    CheckResults m_results;
    CheckDelegate* m_delegate;
    CheckJob* m_job = nullptr;
    bool m_offerWaiting = false; // the final box waits for the window to be browsing
    QProgressDialog* m_dialog = nullptr;
};
