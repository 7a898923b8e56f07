#include "LineExport.h"

#include "Prompts.h"
#include "ServiceList.h"

#include <algorithm>
#include <utility>

namespace LineExport {
namespace {

constexpr int kNamed = 5;

} // namespace

bool carriesInLine(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\n' || u == u'\r' || u == 0) return false;
        if (QChar::isSurrogate(u)) {
            if (!QChar::isHighSurrogate(u) || i + 1 == n || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        }
    }
    return true;
}

bool carriesAsLine(QStringView text)
{
    return carriesInLine(text) &&
           (text.isEmpty() || (text.front().unicode() > 0x20 && text.back().unicode() > 0x20));
}

QString firstRows(const QList<int>& rows, const ServiceList& list)
{
    QString text;
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), kNamed); ++i)
        text += QStringLiteral("\r\nNo. %1: \"%2\"").arg(rows[i] + 1).arg(list.at(rows[i]).name);
    if (rows.size() > kNamed) text += QStringLiteral("\r\n... and %1 more").arg(rows.size() - kNamed);
    return text;
}

QByteArray exportEach(const ServiceList& list, Prompts& prompts, QLatin1StringView header,
                      bool (*carries)(const Service&), void (*write)(Utf8Writer&, const Service&),
                      const QString& reason)
{
    Utf8Writer out;
    qsizetype units = header.size();
    for (const Service& s : list.services())
        units += s.name.size() + s.url.size() + s.picon.size() + 32;
    out.reserve(units);
    out.append(header);
    QList<int> skipped;
    for (int row = 0; row < list.RowCount(); ++row) {
        const Service& s = list.at(row);
        if (carries(s))
            write(out, s);
        else
            skipped.append(row);
    }
    if (!skipped.isEmpty())
        prompts.warning(QStringLiteral("%1 service(s) not saved: %2").arg(skipped.size()).arg(reason) +
                        firstRows(skipped, list));
    return out.take();
}

char* Utf8Writer::room(qsizetype bytes)
{
    if (m_bytes.size() - m_end < bytes) m_bytes.resize(std::max(2 * m_bytes.size(), m_end + bytes));
    return m_bytes.data() + m_end;
}

void Utf8Writer::append(QStringView text)
{
    char* start = room(m_encoder.requiredSpace(text.size()));
    m_end += m_encoder.appendToBuffer(start, text) - start;
}

void Utf8Writer::append(QLatin1StringView ascii)
{
    std::copy(ascii.begin(), ascii.end(), room(ascii.size()));
    m_end += ascii.size();
}

QByteArray Utf8Writer::take()
{
    m_bytes.truncate(m_end);
    m_end = 0;
    return std::exchange(m_bytes, {});
}

} // namespace LineExport
