#include "FileDrop.h"

#include "FileCommands.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The one local file the drag carries, or an empty text.
QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    return mime->urls().constFirst().toLocalFile();
}

} // namespace

FileDrop::FileDrop(QWidget& window, QWidget& toolbar, FileCommands& files)
    : QObject(&window), m_toolbar(toolbar), m_files(files)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (m_toolbar.isEnabled() && !droppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!m_toolbar.isEnabled() || path.isEmpty()) return true;
        drop->acceptProposedAction();
        // Opened once the drop has ended, so the drag's source is not held by our boxes.
        QMetaObject::invokeMethod(
            &m_files, [this, path] { m_files.openDropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
