/*
 * Takes over Qt's message handler, keeps the first qt.qpa message as the reason, and prints that
 * reason when a fatal message of any category ends the process. Other messages pass to the handler
 * in place before, which is copied into g_previous because a plain function cannot see the
 * object's member.
 */
#include "DisplayFailure.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler g_previous = nullptr;
// The platform plugin's own reason, which comes as a warning before its fatal advice.
QByteArray g_reason;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        const QByteArray reason =
            g_reason.isEmpty() ? QByteArrayLiteral("no window system answered") : g_reason;
        std::fprintf(stderr, "error: cannot open a window: %s\n", reason.constData());
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the fflush.
        std::_Exit(2);
    }
    if (platform) {
        if (g_reason.isEmpty()) g_reason = message.toLocal8Bit().replace('\n', ' ');
        return;
    }
    if (g_previous) g_previous(type, context, message);
}

} // namespace

DisplayFailure::DisplayFailure() : m_previous(qInstallMessageHandler(handle))
{
    g_previous = m_previous;
}

DisplayFailure::~DisplayFailure()
{
    release();
}

void DisplayFailure::release()
{
    if (!m_held) return;
    m_held = false;
    qInstallMessageHandler(m_previous);
    g_reason.clear();
}
