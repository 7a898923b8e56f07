#include "TxtFile.h"

#include "LineImport.h"
#include "Trim.h"

namespace TxtFile {
namespace {

// Split at the first "#": the URL before it, the name (later "#" included) after it.
std::optional<Service> parseLine(QStringView line)
{
    const qsizetype hash = line.indexOf(u'#');
    if (hash < 0) return std::nullopt;
    return Service{
        trimmedView(line.sliced(hash + 1)).toString(), trimmedView(line.first(hash)).toString(), {}, false};
}

} // namespace

ReadOutcome FillAllFromTxt(LineStream& LineList, ServiceList& list, bool mergeMode, Prompts& prompts)
{
    return importEachLine(LineList, list, mergeMode, prompts, parseLine);
}

} // namespace TxtFile
