#include "VeltaFile.h"

#include "CountText.h"
#include "Prompts.h"
#include "ServiceList.h"

#include <cstring>

namespace VeltaFile {
namespace {

// One byte per character (ISO-8859-1), trimmed of everything at or below U+0020.
QString readField(const char* field, int width)
{
    int first = 0;
    int last = width - 1;
    while (first <= last && static_cast<unsigned char>(field[first]) <= 0x20)
        ++first;
    while (last >= first && static_cast<unsigned char>(field[last]) <= 0x20)
        --last;
    return QString::fromLatin1(field + first, last - first + 1);
}

// Each UTF-16 code unit as its low byte; a longer text is cut to the field.
void writeField(char* field, int width, const QString& text)
{
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    const QChar* src = text.constData();
    for (qsizetype i = 0; i < n; ++i)
        field[i] = char(src[i].unicode() & 0xFF);
}

} // namespace

ReadOutcome FillAllFromUiptv(const QByteArray& RawBuffer, ServiceList& list, bool mergeMode, Prompts& prompts)
{
    ImportFrame frame(list, mergeMode, prompts);
    const qsizetype size = RawBuffer.size();
    // A header cut short cannot be told from a foreign file: it is refused the same way.
    if (size < HeaderSize || std::memcmp(RawBuffer.constData(), "IPTV", 4) != 0) {
        prompts.error(QStringLiteral("This is not a valid file "));
        prompts.information(importReportText(0, 0));
        return ReadOutcome::FormatError;
    }
    frame.start();
    const auto* bytes = reinterpret_cast<const unsigned char*>(RawBuffer.constData());
    const int count = bytes[4] + 256 * bytes[5];
    const qsizetype present = (size - HeaderSize) / RecordSize;
    const int readable = int(std::min<qsizetype>(count, present));
    for (int i = 0; i < readable; ++i) {
        const char* rec = RawBuffer.constData() + HeaderSize + qsizetype(RecordSize) * i;
        frame.take(Service{readField(rec + NameOffset, NameWidth), readField(rec + UrlOffset, UrlWidth),
                           readField(rec + PiconOffset, PiconWidth), rec[AdultOffset] == 1});
    }
    ReadOutcome outcome = ReadOutcome::Completed;
    if (readable < count) {
        // The complete records are kept; the user learns that the rest is missing.
        QString kept = QStringLiteral("The %1 complete services were read.").arg(readable);
        if (readable == 1) kept = QStringLiteral("The 1 complete service was read.");
        if (readable == 0) kept = QStringLiteral("No service was read.");
        frame.showError(QStringLiteral("The file is truncated: it announces %1 but holds only %2. %3")
                            .arg(countText(count, "service", "services"))
                            .arg(readable)
                            .arg(kept));
        outcome = ReadOutcome::FormatError;
    }
    frame.selectFirst();
    frame.report();
    return outcome;
}

int Create_QBV(const ServiceList& list, bool adminMode, Prompts& prompts, QByteArray& RawBuffer)
{
    const int ExportLimit = adminMode ? ExportLimitAdmin : ExportLimitNormal;
    const int n = std::min(list.RowCount(), ExportLimit);
    RawBuffer = QByteArray(HeaderSize + qsizetype(RecordSize) * n, '\0');
    char* out = RawBuffer.data();
    std::memcpy(out, "IPTV", 4);
    out[4] = char(n & 0xFF);
    out[5] = char((n >> 8) & 0xFF);
    qsizetype BufferPos = HeaderSize;
    for (int r = 0; r < n; ++r) {
        const Service& s = list.at(r);
        writeField(out + BufferPos + NameOffset, NameWidth, s.name);
        writeField(out + BufferPos + PiconOffset, PiconWidth, s.picon);
        writeField(out + BufferPos + UrlOffset, UrlWidth, s.url);
        out[BufferPos + AdultOffset] = s.adult ? 1 : 0;
        BufferPos += RecordSize;
    }
    if (list.RowCount() > ExportLimit)
        prompts.information(QStringLiteral("Some services where not saved (Max %1)").arg(ExportLimit));
    if (n > UsbThreshold)
        prompts.information(QStringLiteral("You must put the saved file on a USB device\r\n"
                                           "The USB device must be inserted during normal process"));
    return ExportLimit;
}

} // namespace VeltaFile
