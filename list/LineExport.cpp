#include "LineExport.h"

#include "Prompts.h"
#include "ServiceList.h"
#include "StoredUtf8.h"

#include <algorithm>
#include <utility>

namespace LineExport {
namespace {

constexpr int kNamed = 5;

} // namespace

bool carriesInLine(QByteArrayView text)
{
    return std::none_of(text.begin(), text.end(), [](char b) { return b == '\n' || b == '\r' || b == 0; }) &&
           !StoredUtf8::holdsLoneSurrogate(text);
}

bool carriesAsLine(QByteArrayView text)
{
    return carriesInLine(text) && (text.isEmpty() || (static_cast<unsigned char>(text.front()) > 0x20 &&
                                                      static_cast<unsigned char>(text.back()) > 0x20));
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
                      bool (*carries)(const ServiceTexts&), void (*write)(Utf8Writer&, const ServiceTexts&),
                      const QString& reason)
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
    for (int row = 0; row < list.RowCount(); ++row) {
        const ServiceTexts s = list.texts(row);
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
