#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

// Runs `act` on the next popup or modal widget of type T to appear: menus and dialogs run
// event loops of their own, so a test acts on them from a timer. The watch ends with the
// returned timer.
template <class T> std::unique_ptr<QTimer> onNext(std::function<void(T*)> act)
{
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [timer = poll.get(), act] {
        T* w = qobject_cast<T*>(QApplication::activePopupWidget());
        if (!w) w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && w->isVisible()) {
            timer->stop();
            act(w);
        }
    });
    poll->start(10);
    return poll;
}
