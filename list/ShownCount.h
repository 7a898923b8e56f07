#pragma once

#include <QString>

// A count with its noun in the window's language, in the plural form the language gives the
// number; without a translation, countText's English ("1 service", "2 services").
namespace ShownCount {

QString services(qsizetype n);
QString links(qsizetype n);
QString seconds(qsizetype n);
// The number with English thousands separators, "1,874", as the counts of lists are shown.
QString thousands(qint64 n);

} // namespace ShownCount
