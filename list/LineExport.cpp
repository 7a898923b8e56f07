#include "LineExport.h"

#include "EscapedField.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "StoredUtf8.h"

#include <algorithm>
#include <utility>

namespace LineExport {
namespace {

constexpr int kNamed = 5;

} // namespace

namespace {

QString inField(const char* what, const char* field)
{
    return QStringLiteral("%1 in the %2").arg(QLatin1String(what), QLatin1String(field));
}

} // namespace

QString breakFault(QByteArrayView text, const char* field)
{
    if (text.contains('\0')) return inField("a NUL", field);
    if (text.contains('\n') || text.contains('\r')) return inField("a line break", field);
    return {};
}

QString faultInLine(QByteArrayView text, const char* field)
{
    if (QString fault = breakFault(text, field); !fault.isEmpty()) return fault;
    return StoredUtf8::holdsLoneSurrogate(text) ? inField("a lone surrogate", field) : QString();
}

QString faultAsLine(QByteArrayView text, const char* field)
{
    if (QString fault = faultInLine(text, field); !fault.isEmpty()) return fault;
    if (!text.isEmpty() &&
        (static_cast<unsigned char>(text.front()) <= 0x20 || static_cast<unsigned char>(text.back()) <= 0x20))
        return QStringLiteral("a blank or control character at an end of the %1").arg(QLatin1String(field));
    return {};
}

QString firstRows(const QList<int>& rows, const ServiceList& list, const QStringList& reasons)
{
    QString text;
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), kNamed); ++i) {
        text +=
            QStringLiteral("\r\nNo. %1: \"%2\"").arg(rows[i] + 1).arg(escapedField(list.at(rows[i]).name));
        if (i < reasons.size()) text += QStringLiteral(": ") + reasons[i];
    }
    if (rows.size() > kNamed) text += QStringLiteral("\r\n... and %1 more").arg(rows.size() - kNamed);
    return text;
}

QString notSavedText(const QList<int>& rows, const QStringList& reasons, const ServiceList& list,
                     const QString& format)
{
    return QStringLiteral("%1 service(s) not saved: a %2 cannot give them back as they are.")
               .arg(rows.size())
               .arg(format) +
           firstRows(rows, list, reasons);
}

QByteArray exportEach(const ServiceList& list, Prompts& prompts, QLatin1StringView header,
                      QString (*fault)(const ServiceTexts&), void (*write)(Utf8Writer&, const ServiceTexts&),
                      const QString& format)
{
    Utf8Writer out;
    qsizetype bytes = header.size();
    for (int row = 0; row < list.RowCount(); ++row) {
        const ServiceTexts s = list.texts(row);
        bytes += s.name.size() + s.url.size() + s.picon.size() + 32;
    }
    out.reserve(bytes);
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
        if (reasons.size() < kNamed) reasons.append(std::move(why));
    }
    if (!skipped.isEmpty()) prompts.warning(notSavedText(skipped, reasons, list, format));
    return out.take();
}

char* Utf8Writer::room(qsizetype bytes)
{
    if (m_bytes.size() - m_end < bytes) m_bytes.resize(std::max(2 * m_bytes.size(), m_end + bytes));
    return m_bytes.data() + m_end;
}

void Utf8Writer::append(QByteArrayView utf8)
{
    std::copy(utf8.begin(), utf8.end(), room(utf8.size()));
    m_end += utf8.size();
}

QByteArray Utf8Writer::take()
{
    m_bytes.truncate(m_end);
    m_end = 0;
    return std::exchange(m_bytes, {});
}

} // namespace LineExport
