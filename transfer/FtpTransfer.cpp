/*
 * Runs each retrieve or send on its own worker thread and reports the outcome through finished().
 * m_current holds the cancel token of the newest job, and starting another cancels it. Outcomes
 * come back as queued calls and count only while their token is current.
 */
#include "FtpTransfer.h"

#include "FtpCancel.h"
#include "FtpRequest.h"
#include "FtpRetrieve.h"
#include "FtpSend.h"
#include "WorkerThread.h"

#include <algorithm>

FtpTransfer::FtpTransfer(QObject* parent) : QObject(parent) {}

FtpTransfer::~FtpTransfer()
{
    // All are cancelled before the first is joined, so they wind down side by side and not in
    // turn.
    for (const Worker& w : m_workers)
        w.cancel->cancel();
    m_workers.clear(); // each waits for its thread
}

void FtpTransfer::start(const FtpRequest& request)
{
    run([request](FtpCancel& cancel, const auto& ended) { retrieveFile(request, cancel, ended); });
}

void FtpTransfer::send(const FtpRequest& request, const QByteArray& image)
{
    run([request, image](FtpCancel& cancel, const auto& ended) { sendFile(request, image, cancel, ended); });
}

void FtpTransfer::run(Job job)
{
    cancel();
    auto token = std::make_shared<FtpCancel>();
    // The outcome is reported when the transfer ends; the worker then still logs out. The
    // destructor joins the worker, so this outlives every call the worker makes.
    auto thread = std::make_unique<WorkerThread>([this, job = std::move(job), token] {
        job(*token, [this, token](const FtpOutcome& outcome) {
            QMetaObject::invokeMethod(
                this, [this, token, outcome] { transferEnded(token, outcome); }, Qt::QueuedConnection);
        });
    });
    WorkerThread* started = thread.get();
    m_workers.push_back({std::move(thread), token});
    m_current = token;
    started->start(this, [this, started] {
        std::erase_if(m_workers, [started](const Worker& w) { return w.thread.get() == started; });
    });
}

void FtpTransfer::cancel()
{
    if (m_current) m_current->cancel();
    m_current.reset();
}

void FtpTransfer::transferEnded(const std::shared_ptr<FtpCancel>& cancel, const FtpOutcome& outcome)
{
    // An outcome may already be queued when cancel() or a newer job changes m_current; it is
    // dropped here.
    if (cancel != m_current) return;
    // Reset before the signal, as a slot may start the next transfer, whose token must stay.
    m_current.reset();
    emit finished(outcome);
}
