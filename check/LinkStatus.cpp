#include "LinkStatus.h"

QString linkStatusName(LinkStatus status)
{
    switch (status) {
    case LinkStatus::Alive:
        return QStringLiteral("alive");
    case LinkStatus::Dead:
        return QStringLiteral("dead");
    case LinkStatus::Blocked:
        return QStringLiteral("blocked");
    case LinkStatus::Unchecked:
        break;
    }
    return QStringLiteral("unchecked");
}

void StatusCounts::add(LinkStatus status)
{
    switch (status) {
    case LinkStatus::Alive:
        ++alive;
        break;
    case LinkStatus::Dead:
        ++dead;
        break;
    case LinkStatus::Blocked:
        ++blocked;
        break;
    case LinkStatus::Unchecked:
        ++unchecked;
        break;
    }
}
