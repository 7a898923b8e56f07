#pragma once

#include <QString>

// A field of kivora-cli's tab-separated output: tab, CR, LF and backslash as \t, \r, \n and
// \\, every other control character (C0, DEL, C1) as \xHH, so a line always has its fields
// and no terminal control sequence reaches the terminal. Names in messages are shown so too.
QString escapedField(const QString& text);

// A message of several lines for a terminal: the control characters escaped as above, but
// line feeds kept and backslashes left as they are (the names in it are escaped already).
QString escapedMessage(const QString& text);
