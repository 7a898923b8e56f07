#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

// What the main window is doing: browsing the list, editing one service in the edit panel,
// or busy with a modal operation (a box, a dialog, a transfer). Results that arrive from the
// background and would change the list or ask the user wait until the window is browsing.
class WindowMode : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Browsing, Editing, Busy };

    explicit WindowMode(QObject* parent = nullptr);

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

    // Runs run now while browsing, else once the window is browsing again; dropped with context.
    void whenBrowsing(QObject* context, std::function<void()> run);

signals:
    void modeChanged(WindowMode::Mode mode);

private:
    void changed();
    void runWaiting();

    bool m_editing = false;
    int m_busy = 0;
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    std::vector<Waiting> m_waiting;
    // A modal box opened elsewhere tells nobody when it closes: look again now and then.
    QTimer m_recheck;
};
