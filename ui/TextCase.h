#pragma once

#include <QString>

// The case commands' transformations. Only ASCII letters change case: accented Latin,
// Cyrillic and Greek letters stay as they are.
QString AsciiUpperCase(const QString& text);
QString AsciiLowerCase(const QString& text);
// Upper-cases the first letter of every word and lower-cases the rest, then trims. Only a
// space starts a new word: after a tab, hyphen, dot or apostrophe the letter is lowered.
QString CapitalizeWords(const QString& text);
