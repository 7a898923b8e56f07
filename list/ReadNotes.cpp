/*
 * Counts the lines of a list that belong to no service, quotes the beginnings of the first three,
 * and builds from both the text that reports them.
 */
#include "ReadNotes.h"

#include <QCoreApplication>

#include "StoredUtf8.h"

#include <algorithm>

namespace {

// addNotes in PartedRead.cpp keeps to the same three when it joins the notes of parts.
constexpr qsizetype kQuoted = 3;

} // namespace

// A decoration line may be very long; the box shows its beginning, decoded alone.
void ReadNotes::passOver(QByteArrayView line)
{
    // Counted before the test, so a fourth line still raises the total though it is not quoted.
    if (++passedOver > kQuoted) return;
    // No character takes more than four bytes.
    QString text = StoredUtf8::decode(line.first(std::min(line.size(), 4 * QuotedLength + 4)));
    // The four bytes beyond 4 * QuotedLength leave a cut line at least one character too long, so
    // it gets its ellipsis here.
    if (text.size() > QuotedLength) text = text.first(QuotedLength) + QChar(0x2026);
    firstPassedOver.append(text);
}

void ReadNotes::passOverLong(QByteArrayView asciiHead)
{
    if (++passedOver <= kQuoted) firstPassedOver.append(QString::fromLatin1(asciiHead) + QChar(0x2026));
}

QString ReadNotes::passedOverText() const
{
    if (passedOver == 0) return {};
    QString text =
        passedOver == 1
            ? QCoreApplication::translate("ReadNotes", "1 line belongs to no service and was passed over:")
            : QCoreApplication::translate("ReadNotes", "%1 lines belong to no service and were passed over")
                      .arg(passedOver) +
                  (passedOver > kQuoted ? QCoreApplication::translate("ReadNotes", "; the first three:")
                                        : QStringLiteral(":"));
    for (const QString& line : firstPassedOver)
        text += QStringLiteral("\r\n\"%1\"").arg(line);
    return text;
}
