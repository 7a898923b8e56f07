#pragma once

#include "FtpOutcome.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class FtpCancel;
class WorkerThread;
struct FtpRequest;

// Runs one retrieve or send at a time on a worker thread and reports its end by a queued
// signal on the thread that owns this object, while the worker logs out. A cancelled
// transfer never reports.
class FtpTransfer : public QObject
{
    Q_OBJECT
public:
    explicit FtpTransfer(QObject* parent = nullptr);
    // Cancels what still runs and waits for the workers to end (about a second at most).
    ~FtpTransfer() override;

    // Starts a retrieve; one still running is cancelled first.
    void start(const FtpRequest& request);
    // Starts a send of image (see sendFile); one still running is cancelled first.
    void send(const FtpRequest& request, const QByteArray& image);
    void cancel();
    // Some worker, the current one, one logging out or a cancelled one winding down, still runs.
    bool isBusy() const { return !m_workers.empty(); }

signals:
    void finished(const FtpOutcome& outcome);

private:
    struct Worker
    {
        std::unique_ptr<WorkerThread> thread;
        std::shared_ptr<FtpCancel> cancel;
    };
    using Job = std::function<void(FtpCancel&, const std::function<void(const FtpOutcome&)>&)>;
    void run(Job job);
    void transferEnded(const std::shared_ptr<FtpCancel>& cancel, const FtpOutcome& outcome);

    std::vector<Worker> m_workers;
    std::shared_ptr<FtpCancel> m_current;
};
