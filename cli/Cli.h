#pragma once

#include "StandardStreams.h"

#include <QStringList>

class QTextStream;

// kivora-cli: reads, merges and writes service lists without windows.
// Exit status: 0 all reads reached their end, 1 a reader reported a format error,
// 2 a usage error, a file that cannot be read or written, or a result for an output that is
// closed (out then writes nowhere).
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
           StandardOutput output = StandardOutput::Open);
