/*
 * Converts between the list's UTF-8 texts and a binary image of fixed-width,
 * one-byte-per-character records. Reading checks the magic, takes the smaller of the announced and
 * the present record counts, and hands each record to the import frame; writing fills a zeroed
 * image record by record. The loss report measures services with the writer's own URL conversion
 * and row limit, so a change to how a field is written must be matched there. ASCII text takes a
 * shortcut, as its bytes are the same in UTF-8 and in the file.
 */
#include "VeltaFile.h"

#include <QCoreApplication>

#include "AsciiText.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "ShownCount.h"
#include "StoredUtf8.h"

#include <cstring>
#include <string>

namespace VeltaFile {
namespace {

// One byte per character (ISO-8859-1), trimmed of everything at or below U+0020, as the
// list stores it: in UTF-8, the record's own bytes when they are ASCII, else converted into
// utf8, which the view then points into.
QByteArrayView readField(const char* field, int width, std::string& utf8)
{
    // The zero padding after a short text is trimmed too, being below U+0020. In a blank field
    // first ends one past last, which gives an empty view.
    int first = 0;
    int last = width - 1;
    while (first <= last && static_cast<unsigned char>(field[first]) <= 0x20)
        ++first;
    while (last >= first && static_cast<unsigned char>(field[last]) <= 0x20)
        --last;
    const QByteArrayView latin1(field + first, last - first + 1);
    if (isAscii(latin1)) return latin1;
    utf8.clear();
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += char(b);
        } else {
            // U+0080 to U+00FF take two UTF-8 bytes, the top two bits in the first and the low six
            // in the second: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            utf8 += char(0xC0 | b >> 6);
            utf8 += char(0x80 | (b & 0x3F));
        }
    }
    return QByteArrayView(utf8.data(), qsizetype(utf8.size()));
}

// Each UTF-16 code unit as its low byte; a longer text is cut to the field.
void writeField(char* field, int width, QByteArrayView stored)
{
    if (isAscii(stored)) {
        // Nothing here pads the field or ends the text: the field must be zeroed beforehand, and a
        // text of full width has no terminator.
        std::memcpy(field, stored.data(), size_t(std::min<qsizetype>(stored.size(), width)));
        return;
    }
    const QString text = StoredUtf8::decode(stored);
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    const QChar* src = text.constData();
    // The high byte is dropped: U+0141 is written as 0x41, an "A". losses() reports such names as
    // NameCharacters.
    for (qsizetype i = 0; i < n; ++i)
        field[i] = char(src[i].unicode() & 0xFF);
}

// A URL character above U+00FF as the percent-encoded bytes of its UTF-8: the same address
// (RFC 3987), in characters the one-byte field holds; a lone surrogate, which has no UTF-8,
// stands as U+FFFD. What is already percent-encoded is plain ASCII and stays as it is.
QByteArray percentEncoded(char32_t c)
{
    const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
    QByteArray out;
    for (const char b : utf8) {
        out += '%';
        out += "0123456789ABCDEF"[static_cast<unsigned char>(b) >> 4];
        out += "0123456789ABCDEF"[b & 0xF];
    }
    return out;
}

// A URL longer than the field is cut to it.
void writeUrl(char* field, int width, QByteArrayView stored)
{
    const QByteArray bytes = urlBytes(stored);
    std::memcpy(field, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), width)));
}

int announcedCount(const QByteArray& image)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.constData());
    // The count is little-endian: bytes D0 07 give 208 + 256 * 7 = 2000. Callers test hasMagic()
    // first, which ensures that both bytes exist.
    return bytes[4] + 256 * bytes[5];
}

bool hasMagic(const QByteArray& image)
{
    return image.size() >= HeaderSize && std::memcmp(image.constData(), "IPTV", 4) == 0;
}

} // namespace

QByteArray urlBytes(QByteArrayView stored)
{
    if (isAscii(stored)) return QByteArray::fromRawData(stored.data(), stored.size());
    const QString text = StoredUtf8::decode(stored);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() <= 0xFF) {
            out += char(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += percentEncoded(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            out += percentEncoded(c.isSurrogate() ? 0xFFFD : c.unicode());
        }
    }
    return out;
}

bool isWholeImage(const QByteArray& head, qint64 size)
{
    // The magic test must come first, as it also proves head long enough for the count to be read.
    // A larger file passes too: bytes after the last announced record do not matter.
    return hasMagic(head) && size >= HeaderSize + qint64(RecordSize) * announcedCount(head);
}

ReadOutcome FillAllFromUiptv(const QByteArray& RawBuffer, ImportFrame& frame)
{
    const qsizetype size = RawBuffer.size();
    // A header cut short cannot be told from a foreign file: it is refused the same way.
    if (!hasMagic(RawBuffer)) {
        frame.prompts().error(QCoreApplication::translate("VeltaFile", "This is not a valid file "));
        frame.prompts().information(importReportText(0, 0));
        return ReadOutcome::FormatError;
    }
    frame.start();
    const int count = announcedCount(RawBuffer);
    const qsizetype present = (size - HeaderSize) / RecordSize;
    // With 3 records announced and 4348 bytes, (4348 - 8) / 2120 = 2 are whole and the 100 bytes
    // left over are dropped. Records beyond the announced count are not read either.
    const int readable = int(std::min<qsizetype>(count, present));
    std::string name, url, picon;
    for (int i = 0; i < readable; ++i) {
        const char* rec = RawBuffer.constData() + HeaderSize + qsizetype(RecordSize) * i;
        frame.take(ServiceTexts{readField(rec + NameOffset, NameWidth, name),
                                readField(rec + UrlOffset, UrlWidth, url),
                                readField(rec + PiconOffset, PiconWidth, picon), rec[AdultOffset] == 1});
    }
    ReadOutcome outcome = ReadOutcome::Completed;
    if (readable < count) {
        // The complete records are kept; the user learns that the rest is missing.
        QString kept =
            QCoreApplication::translate("VeltaFile", "The %1 complete services were read.").arg(readable);
        if (readable == 1)
            kept = QCoreApplication::translate("VeltaFile", "The 1 complete service was read.");
        if (readable == 0) kept = QCoreApplication::translate("VeltaFile", "No service was read.");
        frame.showError(QCoreApplication::translate(
                            "VeltaFile", "The file is truncated: it announces %1 but holds only %2. %3")
                            .arg(ShownCount::services(count))
                            .arg(readable)
                            .arg(kept));
        outcome = ReadOutcome::FormatError;
    }
    frame.selectFirst();
    frame.report();
    return outcome;
}

void showLimitBoxes(int rowCount, bool adminMode, Prompts& prompts)
{
    const int ExportLimit = exportLimit(adminMode);
    // Exactly 2000 rows in normal mode bring no box about the limit; 2001 bring both boxes, since
    // the second test looks at the 2000 stored, which is above 550.
    if (rowCount > ExportLimit)
        prompts.information(QCoreApplication::translate("VeltaFile", "Some services where not saved (Max %1)")
                                .arg(ExportLimit));
    if (storedCount(rowCount, adminMode) > UsbThreshold)
        prompts.information(QCoreApplication::translate(
            "VeltaFile", "You must put the saved file on a USB device\r\n"
                         "The USB device must be inserted during normal process"));
}

int Create_QBV(const ServiceList& list, bool adminMode, Prompts& prompts, QByteArray& RawBuffer)
{
    const int ExportLimit = exportLimit(adminMode);
    const int n = storedCount(list.RowCount(), adminMode);
    // The zero fill is the padding of short fields and of the record bytes no field covers, such
    // as 2098 and 2099 between the URL and the adult flag.
    RawBuffer = QByteArray(HeaderSize + qsizetype(RecordSize) * n, '\0');
    char* out = RawBuffer.data();
    std::memcpy(out, "IPTV", 4);
    out[4] = char(n & 0xFF);
    out[5] = char((n >> 8) & 0xFF);
    qsizetype BufferPos = HeaderSize;
    for (int r = 0; r < n; ++r) {
        const ServiceTexts s = list.texts(r);
        writeField(out + BufferPos + NameOffset, NameWidth, s.name);
        writeUrl(out + BufferPos + PiconOffset, PiconWidth, s.picon);
        writeUrl(out + BufferPos + UrlOffset, UrlWidth, s.url);
        out[BufferPos + AdultOffset] = s.adult ? 1 : 0;
        BufferPos += RecordSize;
    }
    showLimitBoxes(list.RowCount(), adminMode, prompts);
    return ExportLimit;
}

SaveLosses losses(const ServiceList& list, bool adminMode, const TextLines&)
{
    SaveLosses out;
    out.urlWidth = UrlWidth;
    const int n = storedCount(list.RowCount(), adminMode);
    for (int row = 0; row < n; ++row) {
        const ServiceTexts s = list.texts(row);
        unsigned what = 0;
        // Counted in UTF-16 units, as writeField() does; for ASCII the byte count is the same. A
        // surrogate pair thus takes two of the 50 places.
        qsizetype nameUnits = s.name.size();
        if (!isAscii(s.name)) {
            const QString name = StoredUtf8::decode(s.name);
            nameUnits = name.size();
            if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }))
                what |= ServiceLoss::NameCharacters;
        }
        if (nameUnits > NameWidth) what |= ServiceLoss::NameCut;
        // Measured after conversion: 1020 characters, one of them Cyrillic and the rest ASCII,
        // make 1019 + 6 = 1025 bytes, one too many for the field.
        if (urlBytes(s.url).size() > UrlWidth) what |= ServiceLoss::UrlCut;
        if (urlBytes(s.picon).size() > PiconWidth) what |= ServiceLoss::PiconCut;
        if (what) out.services.append({row, what, NameWidth});
    }
    return out;
}

} // namespace VeltaFile
