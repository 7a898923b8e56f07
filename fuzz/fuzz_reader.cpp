// libFuzzer entry for the list readers. KIVORA_FUZZ_FORMAT names the format to read (a read
// format of the format table); without it the program lists them, one "name extension..." a line.
#include "ListDocument.h"
#include "ListFormat.h"
#include "M3uFile.h"
#include "PlaylistExtras.h"
#include "SilentPrompts.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const ListFormat* g_format = nullptr;
// Small enough that lines longer than it, which are passed over, fit in an input.
constexpr qint64 kHoldLimit = 2 * 1024;

QByteArray exported(const ListDocument& document)
{
    SilentPrompts prompts;
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    M3uFile::writePlaylist(document.services(), document.playlistEnds(), prompts, out);
    return bytes;
}

// The services of a list as the three texts a player shows; the adult flag has no place in a
// playlist.
std::vector<Service> shown(const ServiceList& list, bool keptOnly)
{
    std::vector<Service> services;
    for (int row = 0; row < list.RowCount(); ++row) {
        ServiceTexts texts = list.texts(row);
        texts.adult = false;
        if (keptOnly && !M3uFile::keepsWhole(texts)) continue;
        texts.extras = {};
        services.push_back(texts.toService());
    }
    return services;
}

// A playlist read and exported reads back as the services the export kept whole, in order,
// and exports again as the same bytes: the extras survive a second round trip whole. (They
// may change on the first: a picon found in the name gets its own tvg-logo.)
void checkPlaylistRoundTrip(const ListDocument& document)
{
    QByteArray first = exported(document);
    SilentPrompts prompts;
    ListDocument again(prompts);
    QBuffer in(&first);
    in.open(QIODevice::ReadOnly);
    again.readFrom(in, *g_format, QStringLiteral("exported"));
    if (shown(again.services(), false) != shown(document.services(), true) || exported(again) != first)
        std::abort();
}

// The input as a stream, which a parted read takes as it comes.
class StreamBuffer : public QIODevice
{
public:
    explicit StreamBuffer(const QByteArray& bytes) : m_bytes(bytes) { open(ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - m_at);
        std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

// The device read in parts of a size taken from the input reads as the document read in one pass.
void checkPartedRead(QIODevice& device, const QByteArray& bytes, const ListDocument& whole,
                     const GroupFilter& groups)
{
    SilentPrompts prompts;
    ListDocument parted(prompts);
    parted.setPartBytes(1 + static_cast<unsigned char>(bytes.back()) % 61);
    parted.setGroupFilter(groups);
    parted.setHoldLimit(kHoldLimit);
    // The hold limit is checked a window at a time in one pass and a part at a time in parts:
    // where it ends a read may differ.
    if (parted.readFrom(device, *g_format, QStringLiteral("parts")) == ReadResult::Failed ||
        !whole.failure().isEmpty())
        return;
    if (!(parted.services().services() == whole.services().services()) ||
        parted.playlistEnds() != whole.playlistEnds())
        std::abort();
}

// A format read in parts on several threads reads the same services (the lines outside
// entries included) in parts of any size, from a file or a stream, as in one pass; also when
// both keep some groups only.
void checkPartsReadAsOne(const QByteArray& bytes, const ListDocument& whole, const GroupFilter& groups = {})
{
    if (!g_format->readParts.read || bytes.isEmpty()) return;
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open()) std::abort();
    if (!file.resize(0) || !file.seek(0) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.seek(0))
        std::abort();
    checkPartedRead(file, bytes, whole, groups);
    // Elsewhere a stream is read in one pass, which settles its encoding otherwise.
    if (!g_format->unmarkedUtf8) return;
    StreamBuffer stream(bytes);
    checkPartedRead(stream, bytes, whole, groups);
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
    document.setHoldLimit(kHoldLimit);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // Reading twice, the second merging, exercises the merge index as well as the plain append.
    document.readFrom(file, *g_format, QStringLiteral("fuzz"));
    if (g_format->readLines == M3uFile::FillAllFromM3u) checkPlaylistRoundTrip(document);
    checkPartsReadAsOne(bytes, document);
    if (g_format->readParts.read && document.services().RowCount() > 0) {
        // The first service's group, kept alone or dropped, as the input's first byte says.
        std::string scratch;
        const QByteArray first = PlaylistExtras::groupOf(document.services().texts(0), scratch).toByteArray();
        GroupFilter groups;
        if (bytes.front() & 1)
            groups.keep(first);
        else
            groups.drop(first);
        ListDocument kept(prompts);
        kept.setHoldLimit(kHoldLimit);
        kept.setGroupFilter(groups);
        file.seek(0);
        kept.readFrom(file, *g_format, QStringLiteral("fuzz"));
        checkPartsReadAsOne(bytes, kept, groups);
    }
    file.seek(0);
    document.setMergeMode(true);
    document.readFrom(file, *g_format, QStringLiteral("fuzz"));
    return 0;
}
