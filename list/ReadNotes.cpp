#include "ReadNotes.h"

#include "StoredUtf8.h"

namespace {

constexpr qsizetype kQuoted = 3;
// A decoration line may be very long; the box shows its beginning.
constexpr qsizetype kQuotedLength = 80;

} // namespace

void ReadNotes::passOver(QByteArrayView line)
{
    if (++passedOver > kQuoted) return;
    QString text = StoredUtf8::decode(line);
    if (text.size() > kQuotedLength) text = text.first(kQuotedLength) + QChar(0x2026);
    firstPassedOver.append(text);
}

QString ReadNotes::passedOverText() const
{
    if (passedOver == 0) return {};
    QString text =
        passedOver == 1
            ? QStringLiteral("1 line belongs to no service and was passed over:")
            : QStringLiteral("%1 lines belong to no service and were passed over").arg(passedOver) +
                  (passedOver > kQuoted ? QStringLiteral("; the first three:") : QStringLiteral(":"));
    for (const QString& line : firstPassedOver)
        text += QStringLiteral("\r\n\"%1\"").arg(line);
    return text;
}
