#include "FtpTransfer.h"

#include "FtpCancel.h"
#include "FtpRequest.h"
#include "FtpRetrieve.h"
#include "WorkerThread.h"

#include <algorithm>

FtpTransfer::FtpTransfer(QObject* parent) : QObject(parent) {}

FtpTransfer::~FtpTransfer()
{
    for (const Worker& w : m_workers)
        w.cancel->cancel();
    m_workers.clear(); // each waits for its thread
}

void FtpTransfer::start(const FtpRequest& request)
{
    cancel();
    auto token = std::make_shared<FtpCancel>();
    auto outcome = std::make_shared<FtpOutcome>();
    auto thread = std::make_unique<WorkerThread>(
        [request, token, outcome] { *outcome = retrieveFile(request, *token); });
    WorkerThread* started = thread.get();
    m_workers.push_back({std::move(thread), token});
    m_current = token;
    started->start(this, [this, started, token, outcome] { workerEnded(started, token, *outcome); });
}

void FtpTransfer::cancel()
{
    if (m_current) m_current->cancel();
    m_current.reset();
}

void FtpTransfer::workerEnded(const WorkerThread* thread, const std::shared_ptr<FtpCancel>& cancel,
                              const FtpOutcome& outcome)
{
    std::erase_if(m_workers, [thread](const Worker& w) { return w.thread.get() == thread; });
    if (cancel != m_current) return;
    m_current.reset();
    emit finished(outcome);
}
