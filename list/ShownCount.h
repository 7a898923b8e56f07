#pragma once

#include <QString>

// A count with its noun in the window's language, in the plural form the language gives the
// number; without a translation, countText's English ("1 service", "2 services").
namespace ShownCount {

QString services(qsizetype n);
QString links(qsizetype n);
QString seconds(qsizetype n);

} // namespace ShownCount
