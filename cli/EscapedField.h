#pragma once

#include <QString>

// A field of kivora-cli's tab-separated output: tab, CR, LF and backslash as \t, \r, \n and
// \\, every other control character (C0, DEL, C1) as \xHH, so a line always has its fields
// and no terminal control sequence reaches the terminal.
QString escapedField(const QString& text);
