/*
 * Writes a list row by row, with the format's own check and writer passed in as functions, so the
 * loop, the skipping and the warning are shared. The checks build on each other: faultAsLine asks
 * faultInLine first, and that asks breakFault, an empty answer meaning no fault. Output gathers in
 * Utf8Writer's block, and a failed write comes to light only in finish, which also writes the
 * last, partly filled block.
 */
#include "LineExport.h"

#include <QCoreApplication>

#include "AtomicWrite.h"
#include "EscapedField.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "StoredUtf8.h"

#include <algorithm>

namespace LineExport {
namespace {

// What the writer holds before it writes: large enough for few system calls.
constexpr qsizetype kBlock = 1024 * 1024;

} // namespace

namespace {

// Both texts go in with one arg call, so a percent mark in the first is not taken for a place to
// fill.
QString inField(const char* what, const char* field)
{
    return QCoreApplication::translate("LineExport", "%1 in the %2")
        .arg(QCoreApplication::translate("LineExport", what),
             QCoreApplication::translate("LineExport", field));
}

} // namespace

QString breakFault(QByteArrayView text, const char* field)
{
    if (text.contains('\0')) return inField(QT_TRANSLATE_NOOP("LineExport", "a NUL"), field);
    if (text.contains('\n') || text.contains('\r'))
        return inField(QT_TRANSLATE_NOOP("LineExport", "a line break"), field);
    return {};
}

QString faultInLine(QByteArrayView text, const char* field)
{
    if (QString fault = breakFault(text, field); !fault.isEmpty()) return fault;
    return StoredUtf8::holdsLoneSurrogate(text)
               ? inField(QT_TRANSLATE_NOOP("LineExport", "a lone surrogate"), field)
               : QString();
}

QString faultAsLine(QByteArrayView text, const char* field)
{
    if (QString fault = faultInLine(text, field); !fault.isEmpty()) return fault;
    // front and back need a text that is not empty. The casts keep UTF-8 bytes from 0x80 up from
    // counting as negative, which would make a name starting with "é" look blank at its end.
    if (!text.isEmpty() &&
        (static_cast<unsigned char>(text.front()) <= 0x20 || static_cast<unsigned char>(text.back()) <= 0x20))
        return QCoreApplication::translate("LineExport", "a blank or control character at an end of the %1")
            .arg(QCoreApplication::translate("LineExport", field));
    return {};
}

QString firstRows(const QList<int>& rows, const ServiceList& list, const QStringList& reasons, int named,
                  qsizetype total)
{
    QString text;
    const qsizetype shown = std::min<qsizetype>(rows.size(), named);
    for (qsizetype i = 0; i < shown; ++i) {
        // The name is filled in last, so a "%1" inside it stays as it is.
        text += QCoreApplication::translate("LineExport", "\r\nNo. %1: \"%2\"")
                    .arg(rows[i] + 1)
                    .arg(escapedField(list.at(rows[i]).name));
        if (i < reasons.size()) text += QStringLiteral(": ") + reasons[i];
    }
    if (total < 0) total = rows.size();
    // With 8 rows, named 5 and no total given, five lines are followed by "... and 3 more".
    if (total > shown)
        text += QCoreApplication::translate("LineExport", "\r\n... and %1 more").arg(total - shown);
    return text;
}

QString notSavedText(const QList<int>& rows, const QStringList& reasons, const ServiceList& list,
                     const QString& format)
{
    return QCoreApplication::translate("LineExport",
                                       "%1 service(s) not saved: a %2 cannot give them back as they are.")
               .arg(rows.size())
               .arg(format) +
           firstRows(rows, list, reasons);
}

bool exportEach(const ServiceList& list, Prompts& prompts, QByteArrayView header,
                QString (*fault)(const ServiceTexts&), void (*write)(Utf8Writer&, const ServiceTexts&),
                const QString& format, QIODevice& device, QByteArrayView footer)
{
    Utf8Writer out(device);
    out.append(header);
    QList<int> skipped;
    QStringList reasons;
    for (int row = 0; row < list.RowCount(); ++row) {
        const ServiceTexts s = list.texts(row);
        QString why = fault(s);
        if (why.isEmpty()) {
            write(out, s);
            continue;
        }
        skipped.append(row);
        // Each skipped row is kept for the count, but reasons stop at the number firstRows names
        // by default. Both lists grow together until then, so reason i belongs to skipped row i.
        if (reasons.size() < Named) reasons.append(std::move(why));
    }
    out.append(footer);
    if (!skipped.isEmpty()) prompts.warning(notSavedText(skipped, reasons, list, format));
    return out.finish();
}

void Utf8Writer::append(QByteArrayView utf8)
{
    if (m_bytes.isEmpty()) m_bytes.resize(kBlock);
    // A text longer than the room left is split: with 10 bytes free, 25 bytes go in as 10, a
    // flush, then 15. A character may be cut between two blocks, but its bytes still follow each
    // other in the file.
    while (!utf8.isEmpty()) {
        const qsizetype n = std::min(utf8.size(), m_bytes.size() - m_end);
        std::copy_n(utf8.data(), n, m_bytes.data() + m_end);
        m_end += n;
        utf8 = utf8.sliced(n);
        if (m_end == m_bytes.size()) flush();
    }
}

void Utf8Writer::flush()
{
    // After one failure nothing more is written, as a later block would leave a gap in the file.
    if (!m_failed && !AtomicWrite::writeAll(m_device, QByteArrayView(m_bytes.constData(), m_end)))
        m_failed = true;
    // Reset after a failure too: append would otherwise find no room and loop without end.
    m_end = 0;
}

bool Utf8Writer::finish()
{
    flush();
    return !m_failed;
}

} // namespace LineExport
