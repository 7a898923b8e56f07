#pragma once

#include "BackgroundQuery.h"
#include "DeferredPrompts.h"
#include "ListDocument.h"
#include "WindowMode.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QProgressDialog;
class WorkerThread;
struct ListFormat;
struct Session;

// The reads and writes of the list's files run on a worker thread, so the window paints and
// answers while they run: the read of a source into the list (Open, Sync, a dropped or
// handed-over file, the downloaded list) and every save. Work done within waitMs is taken at
// once, as if it had run in place. Longer work leaves the window busy, its input held off so
// nothing can change the list, and past progressDelayMs a progress box shows the bytes done,
// the percent and Cancel. A cancelled read leaves the list and its unsaved mark as they were,
// a cancelled save the earlier file. The boxes of the reader or writer show once the work has
// ended, in their order; questions to ask first are the caller's, before it starts the work.
class FileWork : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultWaitMs = BackgroundQuery::waitMs;
    static constexpr int progressDelayMs = 300;
    // How long the window waits before the work goes on without it. A test that looks at the
    // list or the file right after a command waits as long as the work takes.
    static void setWaitMs(int ms) { s_waitMs = ms; }

    // Reads the source in the format into the session's document, replacing or merging as
    // its MergeMode says (ListDocument::readFile, or readFrom without failureBoxes). done
    // runs on the window's thread once the read is taken and its boxes are shown, with
    // nothing after a Cancel or when other work still runs.
    static void read(Session& session, ReadSource source, const ListFormat& format, bool failureBoxes,
                     std::function<void(std::optional<ReadResult>)> done);
    // Saves the list to path in the format (ListDocument::save); done(true) once it is saved,
    // false after a failure (told) or a Cancel.
    static void save(Session& session, const QString& path, const ListFormat& format,
                     std::function<void(bool)> done);
    // Whether work runs for the window: no other may start until it ends.
    static bool running(const QWidget& window);

    ~FileWork() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileWork(Session& session, QString label);
    // What the window does between the end of long work and its take, which it runs by
    // calling then, input still held off.
    using Ready = std::function<void(std::function<void()> then)>;
    // Runs the work, then take on the window's thread; ready before it when the window went
    // on meanwhile.
    void start(std::function<void()> work, std::function<void()> take, Ready ready = {});
    void showProgress();
    void showDone();
    void cancel();
    void finish();
    // The watch of the read or write: keeps the bytes done for the box; false once cancelled.
    bool advanced(qint64 done, qint64 total);

    static inline int s_waitMs = defaultWaitMs;

    Session& m_session;
    QString m_label;
    std::optional<WindowMode::BusyScope> m_busy;
    std::atomic<bool> m_cancelled = false;
    std::atomic<qint64> m_done = 0;
    std::atomic<qint64> m_total = -1;
    std::unique_ptr<WorkerThread> m_worker;
    std::function<void()> m_take;
    Ready m_ready;
    QTimer m_progressDelay;
    QTimer m_progressTick;
    QPointer<QProgressDialog> m_progress;
    class QProgressBar* m_bar = nullptr;
    bool m_windowWasActive = false;

    // What a read or a save leaves for take.
    std::unique_ptr<ListRead> m_read;
    DeferredPrompts m_kept;
    ListDocument::Written m_written;
};
