#pragma once

#include <QStringList>

class QTextStream;

// kivora-cli: reads, merges and writes service lists without windows.
// Exit status: 0 all reads reached their end, 1 a reader reported a format error,
// 2 a usage error or a file that cannot be read or written.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);
