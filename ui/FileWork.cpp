#include "FileWork.h"

#include "BackgroundQuery.h"
#include "Global.h"
#include "GridRows.h"
#include "Session.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

namespace {

// The input that could reach a command: keys, clicks, menus, drops and closing the window.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// A box over a window kept on top (the wait window of a download) goes on top too.
bool someWindowStaysOnTop()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

FileWork::FileWork(Session& session, QString label)
    : QObject(&session.window), m_session(session), m_label(std::move(label))
{
    setObjectName(QStringLiteral("FileWork"));
    m_busy.emplace(session.mode);
    m_progressDelay.setSingleShot(true);

    connect(&m_progressDelay, &QTimer::timeout, this, &FileWork::showProgress);
    m_progressTick.setInterval(100);
    connect(&m_progressTick, &QTimer::timeout, this, &FileWork::showDone);
}

FileWork::~FileWork()
{
    // The window is going: its list and files must not be worked on any longer.
    m_cancelled = true;
    if (m_worker) m_worker->wait();
    qApp->removeEventFilter(this);
}

bool FileWork::running(const QWidget& window)
{
    return window.findChild<FileWork*>(QStringLiteral("FileWork"), Qt::FindDirectChildrenOnly) != nullptr;
}

void FileWork::read(Session& session, ReadSource source, const ListFormat& format, bool failureBoxes,
                    std::function<void(std::optional<ReadResult>)> done)
{
    // One at a time: the caller hears of a read refused as of one cancelled.
    if (running(session.window)) return done(std::nullopt);
    auto* work = new FileWork(session, tr("Reading \"%1\"").arg(source.name));
    work->m_read = session.document.readApart(std::move(source), format, failureBoxes);
    ListRead& read = *work->m_read;
    read.setWatch([work](qint64 bytes, qint64 total) { return work->advanced(bytes, total); });
    const auto dropped = [work, &read] { return work->m_cancelled || read.stopped(); };
    work->start([&read] { read.run(); },
                [dropped, &read, &session, done = std::move(done)] {
                    if (dropped()) {
                        session.gridRows.dropSpare();
                        return done(std::nullopt);
                    }
                    std::optional<ReadResult> result;
                    session.gridRows.replace(read.list().RowCount(),
                                             [&] { result = session.document.take(read); });
                    done(result);
                },
                [dropped, &read, &session](std::function<void()> then) {
                    session.gridRows.ready(dropped() || !read.started() ? 0 : read.list().RowCount(),
                                           std::move(then));
                });
}

void FileWork::save(Session& session, const QString& path, const ListFormat& format,
                    std::function<void(bool)> done)
{
    if (running(session.window)) return done(false);
    auto* work = new FileWork(session, tr("Saving \"%1\"").arg(QDir::toNativeSeparators(path)));
    // What the list holds stands for the size of the file, which is known only once written.
    work->m_total = session.services().heldBytes();
    const bool adminMode = session.settings.AdminMode;
    work->start(
        [work, &session, path, &format, adminMode] {
            work->m_written =
                session.document.write(path, format, adminMode, work->m_kept,
                                       [work](qint64 bytes) { return work->advanced(bytes, -1); });
        },
        [work, &session, path, done = std::move(done)] {
            if (work->m_cancelled) return done(false);
            work->m_kept.showTo(session.prompts);
            done(session.document.endSave(path, work->m_written));
        });
}

void FileWork::start(std::function<void()> work, std::function<void()> take, Ready ready)
{
    m_take = std::move(take);
    m_worker = std::make_unique<WorkerThread>(std::move(work));
    m_worker->start(this, [this] { finish(); });
    if (m_worker->wait(s_waitMs)) {
        // Taken as if it had run in place.
        finish();
        return;
    }
    m_ready = std::move(ready);
    m_progressDelay.setInterval(std::max(0, progressDelayMs - s_waitMs));
    m_windowWasActive = m_session.window.isActiveWindow();
    qApp->installEventFilter(this);
    m_progressDelay.start();
}

bool FileWork::advanced(qint64 done, qint64 total)
{
    m_done = done;
    if (total >= 0) m_total = total;
    return !m_cancelled;
}

void FileWork::showProgress()
{
    m_progress = BackgroundQuery::progressBox(&m_session.window, m_label, QStringLiteral("fileProgress"));
    if (someWindowStaysOnTop()) m_progress->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Its own bar, set directly: the box's setValue would run the event loop inside the tick.
    m_bar = new QProgressBar(m_progress);
    m_progress->setBar(m_bar);
    connect(m_progress, &QProgressDialog::canceled, this, &FileWork::cancel);
    showDone();
    m_progress->show();
    m_progressTick.start();
}

void FileWork::showDone()
{
    if (!m_progress || m_cancelled) return;
    const QLocale locale;
    const qint64 done = m_done, total = m_total;
    if (total > 0) {
        m_bar->setRange(0, 100);
        m_bar->setValue(int(std::min<qint64>(99, done * 100 / total)));
        m_progress->setLabelText(
            tr("%1\n%2 of %3").arg(m_label, locale.formattedDataSize(done), locale.formattedDataSize(total)));
    } else {
        m_bar->setRange(0, 0);
        m_progress->setLabelText(tr("%1\n%2").arg(m_label, locale.formattedDataSize(done)));
    }
}

void FileWork::cancel()
{
    // The work looks at the flag between its pieces; the box stays until it has stopped. A
    // source waiting for bytes stops waiting.
    m_cancelled = true;
    if (m_read) m_read->interrupt();
    if (m_progress) m_progress->setLabelText(tr("%1\nCancelling…").arg(m_label));
}

void FileWork::finish()
{
    if (!m_take) return; // taken already: the worker's end arrives after a wait saw it
    if (m_ready) {
        const Ready ready = std::exchange(m_ready, {});
        return ready([work = QPointer<FileWork>(this)] {
            if (work) work->finish();
        });
    }
    const std::function<void()> take = std::exchange(m_take, {});
    m_progressDelay.stop();
    m_progressTick.stop();
    // The window takes the keys again, as after any box, also where no window manager says so.
    const bool boxWasActive = m_progress && m_progress->isActiveWindow();
    delete m_progress;
    if (boxWasActive || (m_windowWasActive && !QApplication::activeWindow()))
        m_session.window.activateWindow();
    // The boxes of the work follow; input waits on them as it would on any box.
    qApp->removeEventFilter(this);
    take();
    setObjectName(QString());
    m_busy.reset();
    deleteLater();
}

bool FileWork::eventFilter(QObject* watched, QEvent* event)
{
    const bool inWindow =
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &m_session.window;
    if (event->type() == QEvent::Shortcut) return true;
    if (!inWindow) return false;
    // Taken by the widget, so no shortcut of the window acts on the key.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!isInput(event->type())) return false;
    event->ignore(); // a close or a drop is refused, not taken
    return true;
}
