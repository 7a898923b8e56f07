#pragma once

#include <QWidget>

// The black area the stream is drawn into, with a native window of its own that libvlc
// renders into and that can be lent to another window without being recreated.
class VideoArea : public QWidget
{
    Q_OBJECT
public:
    explicit VideoArea(QWidget* parent = nullptr);

    // The native window handed to libvlc; 0 where the platform has none libvlc can draw into.
    WId videoWindow();

signals:
    void doubleClicked();

protected:
    // Presses stay here instead of reaching the header panel, which would move the window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
