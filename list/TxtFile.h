#pragma once

#include "ImportFrame.h"

class LineStream;
class ServiceList;
class Prompts;

// The plain text list: one service per line, "stream URL # name".
namespace TxtFile {

// Reads the lines into the list through the import frame; a line without "#" stops the read.
ReadOutcome FillAllFromTxt(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts);

} // namespace TxtFile
