#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

// What the main window is doing: browsing the list, editing one service in the edit panel,
// or busy with a modal operation (a box, a dialog, a transfer). Results that arrive from the
// background and would change the list or ask the user wait until the window is browsing and
// the user has stopped typing in it: a box that opened under the fingers would take the next
// key typed for the filter or the edit panel as its answer.
class WindowMode : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Browsing, Editing, Busy };

    static constexpr int DefaultTypingPauseMs = 2000;

    // Keys typed into the widgets of window count as typing.
    explicit WindowMode(QWidget& window);

    Mode mode() const;
    bool browsing() const { return mode() == Mode::Browsing; }
    void setEditing(bool editing);

    // Busy while it lives.
    class BusyScope
    {
    public:
        explicit BusyScope(WindowMode& mode);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QPointer<WindowMode> m_mode; // a scope held by a command may outlive the window's mode
    };

    // Runs run now while browsing, else once the window is browsing again and no key has been
    // typed into it for the typing pause; dropped with context.
    void whenBrowsing(QObject* context, std::function<void()> run);
    void setTypingPause(int ms) { m_typingPauseMs = ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void modeChanged(WindowMode::Mode mode);

private:
    void changed();
    void runWaiting();
    bool mayRun() const;

    QWidget& m_window;
    bool m_editing = false;
    int m_typingPauseMs = DefaultTypingPauseMs;
    QElapsedTimer m_lastKey;
    int m_busy = 0;
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    std::vector<Waiting> m_waiting;
    // A modal box opened elsewhere tells nobody when it closes, nor a pause in the typing that
    // it has begun: look again now and then.
    QTimer m_recheck;
};
