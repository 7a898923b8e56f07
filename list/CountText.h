#pragma once

#include <QString>

// "1 service", "2 services": a count with its noun in agreement, for the program's own texts.
inline QString countText(qsizetype n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}
