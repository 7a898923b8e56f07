#include "FtpTransfer.h"

#include "FtpCancel.h"
#include "FtpRequest.h"
#include "FtpRetrieve.h"

#include <QThread>

#include <algorithm>

FtpTransfer::FtpTransfer(QObject* parent) : QObject(parent) {}

FtpTransfer::~FtpTransfer()
{
    for (const Worker& w : m_workers)
        w.cancel->cancel();
    for (const Worker& w : m_workers) {
        w.thread->wait();
        delete w.thread;
    }
}

void FtpTransfer::start(const FtpRequest& request)
{
    cancel();
    auto token = std::make_shared<FtpCancel>();
    auto outcome = std::make_shared<FtpOutcome>();
    QThread* thread =
        QThread::create([request, token, outcome] { *outcome = retrieveFile(request, *token); });
    // QThread::finished is emitted on the worker; the context object makes the call queued.
    connect(thread, &QThread::finished, this,
            [this, thread, token, outcome] { workerEnded(thread, token, *outcome); });
    m_workers.push_back({thread, token});
    m_current = token;
    thread->start();
}

void FtpTransfer::cancel()
{
    if (m_current) m_current->cancel();
    m_current.reset();
}

void FtpTransfer::workerEnded(QThread* thread, const std::shared_ptr<FtpCancel>& cancel,
                              const FtpOutcome& outcome)
{
    std::erase_if(m_workers, [thread](const Worker& w) { return w.thread == thread; });
    thread->deleteLater();
    if (cancel != m_current) return;
    m_current.reset();
    emit finished(outcome);
}
