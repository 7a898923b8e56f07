#include "VideoArea.h"

#include <QGuiApplication>
#include <QMouseEvent>

VideoArea::VideoArea(QWidget* parent) : QWidget(parent)
{
    // A native window right inside the top-level one, and no native panels between them.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

WId VideoArea::videoWindow()
{
#ifdef Q_OS_WIN
    return winId();
#else
    // libvlc draws into X11 windows only; elsewhere it opens a window of its own.
    return QGuiApplication::platformName() == QLatin1String("xcb") ? winId() : 0;
#endif
}

void VideoArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void VideoArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}
