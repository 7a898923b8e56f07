/*
 * Finds the credentials in a URL by position and replaces them with a mask. The spans refer to the
 * URL as written, without decoding or normalising it, so the rest of the text stays unchanged.
 * Masking, testing and scrubbing all rest on the same search, and a new secret field name
 * therefore takes effect in all of them.
 */
#include "UrlCredentials.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <algorithm>

namespace {

const QString kMask = QStringLiteral("…");

struct Span
{
    qsizetype from;
    qsizetype length;
};

bool isSecretField(QStringView name)
{
    return name.compare(u"password", Qt::CaseInsensitive) == 0 ||
           name.compare(u"pass", Qt::CaseInsensitive) == 0 ||
           name.compare(u"token", Qt::CaseInsensitive) == 0;
}

// Where the credentials stand in the URL as written, in order.
QList<Span> secretSpans(const QString& url)
{
    QList<Span> spans;
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    const qsizetype authority = scheme < 0 ? 0 : scheme + 3;
    qsizetype authorityEnd = authority;
    while (authorityEnd < url.size() && !QStringView(u"/?#").contains(url[authorityEnd]))
        ++authorityEnd;
    if (scheme >= 0) {
        const qsizetype at = url.lastIndexOf(u'@', authorityEnd - 1);
        if (at >= authority) spans.append({authority, at - authority});
    }
    const qsizetype query = url.indexOf(u'?', authorityEnd);
    if (query < 0) return spans;
    qsizetype end = url.indexOf(u'#', query);
    if (end < 0) end = url.size();
    for (qsizetype field = query + 1; field < end;) {
        qsizetype fieldEnd = field;
        while (fieldEnd < end && url[fieldEnd] != u'&' && url[fieldEnd] != u';')
            ++fieldEnd;
        const qsizetype equals = url.indexOf(u'=', field);
        // The "=" found may belong to a later field, hence the bound. An empty value, as in
        // "token=", gives no span.
        if (equals >= 0 && equals < fieldEnd && equals + 1 < fieldEnd &&
            isSecretField(QStringView(url).sliced(field, equals - field)))
            spans.append({equals + 1, fieldEnd - equals - 1});
        field = fieldEnd + 1;
    }
    return spans;
}

} // namespace

namespace UrlCredentials {

QString masked(const QString& url)
{
    QString out = url;
    const QList<Span> spans = secretSpans(url);
    // Back to front, because the mask changes the length: a replacement leaves the offsets of the
    // spans before it valid.
    for (auto it = spans.crbegin(); it != spans.crend(); ++it)
        out.replace(it->from, it->length, kMask);
    return out;
}

bool holdsAny(const QString& url)
{
    return !secretSpans(url).isEmpty();
}

bool holdsMasked(const QString& url)
{
    return url.contains(kMask) && holdsAny(url);
}

QString scrubbed(const QString& text, const QString& url)
{
    QStringList secrets;
    for (const Span& s : secretSpans(url)) {
        const QString written = url.mid(s.from, s.length);
        secrets << written << QUrl::fromPercentEncoding(written.toUtf8());
    }
    // The longest first, so no part of a longer secret is left behind.
    std::sort(secrets.begin(), secrets.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString out = text;
    for (const QString& s : secrets)
        if (!s.isEmpty()) out.replace(s, kMask);
    return out;
}

} // namespace UrlCredentials
