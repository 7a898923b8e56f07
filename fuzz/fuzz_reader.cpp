// libFuzzer entry for the list readers. KIVORA_FUZZ_FORMAT names the format to read (a read
// format of the format table); without it the program lists them, one "name extension..." a line.
#include "ListDocument.h"
#include "ListFormat.h"
#include "SilentPrompts.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const ListFormat* g_format = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString name = qEnvironmentVariable("KIVORA_FUZZ_FORMAT");
    if (name.isEmpty()) {
        for (const ListFormat* f : ListFormats::readable()) {
            std::printf("%s", f->name);
            for (const char* e : f->extensions)
                if (e) std::printf(" %s", e);
            std::printf("\n");
        }
        std::exit(0);
    }
    g_format = ListFormats::byName(name);
    if (!g_format) {
        std::fprintf(stderr, "KIVORA_FUZZ_FORMAT takes %s\n", qPrintable(ListFormats::readNamesText("or")));
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilentPrompts prompts;
    ListDocument document(prompts);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // Reading twice, the second merging, exercises the merge index as well as the plain append.
    document.readFrom(file, *g_format, QStringLiteral("fuzz"));
    file.seek(0);
    document.setMergeMode(true);
    document.readFrom(file, *g_format, QStringLiteral("fuzz"));
    return 0;
}
