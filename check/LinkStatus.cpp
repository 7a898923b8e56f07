#include "LinkStatus.h"

QString linkStatusName(LinkStatus status)
{
    // Marked for the window's translation; kivora-cli prints them as they are.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("LinkStatus", "alive"), QT_TRANSLATE_NOOP("LinkStatus", "dead"),
        QT_TRANSLATE_NOOP("LinkStatus", "blocked"), QT_TRANSLATE_NOOP("LinkStatus", "unchecked")};
    return QLatin1String(names[int(status)]);
}

void StatusCounts::add(LinkStatus status)
{
    int* const counts[] = {&alive, &dead, &blocked, &unchecked};
    ++*counts[int(status)];
}
