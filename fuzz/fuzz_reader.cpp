// libFuzzer entry for the list readers. KIVORA_FUZZ_FORMAT names the format to read (a read
// format of the format table); without it the program lists them, one "name extension..." a line.
#include "ListDocument.h"
#include "ListFormat.h"
#include "M3uFile.h"
#include "SilentPrompts.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const ListFormat* g_format = nullptr;

// A playlist read and exported reads back as the services the export kept whole, in order,
// without adult flags: anything else is a fault of the reader or the writer.
void checkPlaylistRoundTrip(const ListDocument& document)
{
    const ServiceList& list = document.services();
    std::vector<Service> kept;
    for (int row = 0; row < list.RowCount(); ++row) {
        ServiceTexts texts = list.texts(row);
        texts.adult = false;
        if (M3uFile::keepsWhole(texts)) kept.push_back(texts.toService());
    }
    SilentPrompts prompts;
    QByteArray exported;
    QBuffer out(&exported);
    out.open(QIODevice::WriteOnly);
    M3uFile::writePlaylist(list, document.playlistAttributes(), prompts, out);
    out.close();
    ListDocument again(prompts);
    QBuffer in(&exported);
    in.open(QIODevice::ReadOnly);
    again.readFrom(in, *g_format, QStringLiteral("exported"));
    if (!(again.services().services() == kept) || again.playlistAttributes() != document.playlistAttributes())
        std::abort();
}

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
    if (g_format->readLines == M3uFile::FillAllFromM3u) checkPlaylistRoundTrip(document);
    file.seek(0);
    document.setMergeMode(true);
    document.readFrom(file, *g_format, QStringLiteral("fuzz"));
    return 0;
}
