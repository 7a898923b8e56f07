#include "LinkStatus.h"

QString linkStatusName(LinkStatus status)
{
    static const char* const names[] = {"alive", "dead", "blocked", "unchecked"};
    return QLatin1String(names[int(status)]);
}

void StatusCounts::add(LinkStatus status)
{
    int* const counts[] = {&alive, &dead, &blocked, &unchecked};
    ++*counts[int(status)];
}
