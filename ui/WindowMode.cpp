/*
 * Tracks whether the window is browsing, editing or busy, and holds background results back until
 * they may run. Edits and busy scopes report through changed(), which signals the mode and tries
 * the queue; a 100-ms timer tries it again while anything waits.
 */
#include "WindowMode.h"

#include <QApplication>
#include <QWidget>

WindowMode::WindowMode(QWidget& window) : QObject(&window), m_window(window)
{
    m_recheck.setInterval(100);
    connect(&m_recheck, &QTimer::timeout, this, &WindowMode::runWaiting);
    // Every widget of the window, the ones made later included.
    qApp->installEventFilter(this);
}

bool WindowMode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &m_window)
        m_lastKey.start();
    return QObject::eventFilter(watched, event);
}

bool WindowMode::mayRun() const
{
    return browsing() && (!m_lastKey.isValid() || m_lastKey.hasExpired(m_typingPauseMs));
}

WindowMode::Mode WindowMode::mode() const
{
    // Editing takes precedence: a box opened during an edit still reports Editing.
    if (m_editing) return Mode::Editing;
    if (m_busy > 0 || QApplication::activeModalWidget()) return Mode::Busy;
    return Mode::Browsing;
}

void WindowMode::setEditing(bool editing)
{
    if (m_editing == editing) return;
    m_editing = editing;
    changed();
}

WindowMode::BusyScope::BusyScope(WindowMode& mode) : m_mode(&mode)
{
    // Scopes nest; only the first one in and the last one out announce a change.
    if (m_mode->m_busy++ == 0) m_mode->changed();
}

WindowMode::BusyScope::~BusyScope()
{
    if (m_mode && --m_mode->m_busy == 0) m_mode->changed();
}

void WindowMode::whenBrowsing(QObject* context, std::function<void()> run)
{
    // A new result queues behind those already waiting, so it cannot overtake them.
    if (mayRun() && m_waiting.empty()) {
        run();
        return;
    }
    m_waiting.push_back({context, std::move(run)});
    m_recheck.start();
}

void WindowMode::changed()
{
    emit modeChanged(mode());
    runWaiting();
}

void WindowMode::runWaiting()
{
    // Each waiting result may open a box of its own: the next one waits for that to close.
    while (!m_waiting.empty() && mayRun()) {
        // Taken off the queue before it runs: a box opened by run() has its own event loop, in
        // which the timer can enter here again and would otherwise run the same entry twice.
        Waiting next = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        if (next.context) next.run();
    }
    if (m_waiting.empty()) m_recheck.stop();
}
