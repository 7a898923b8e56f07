#pragma once

#include <QString>

// Why a read ended when memory ran out, on whichever thread it did.
inline QString notEnoughMemoryText()
{
    return QStringLiteral("Not enough memory to read on.");
}
