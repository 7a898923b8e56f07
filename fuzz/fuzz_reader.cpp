// libFuzzer entry for one list reader; KIVORA_FUZZ_FORMAT picks the format (1 to 4).
#include "ListIO.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "TextLines.h"

#include <cstddef>
#include <cstdint>

namespace {

class SilentPrompts : public Prompts
{
public:
    void error(const QString&) override {}
    void warning(const QString&) override {}
    void information(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    QString inputText(const QString&, const QString&) override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilentPrompts prompts;
    ServiceList list;
    QByteArray RawBuffer;
    TextLines LineList;
    // Merging exercises the merge index as well as the plain append.
    ListContext ctx{list, prompts, RawBuffer, LineList, size % 2 == 1, false};
    readList(ListFormat(KIVORA_FUZZ_FORMAT), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), ctx);
    return 0;
}
