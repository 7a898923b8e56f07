/*
 * Turns a URL into a ReadSource, whose callbacks open an HttpStream, pick a format, report a body
 * cut short and interrupt the transfer. The format is picked from the open stream, since the
 * choice may need the redirected URL or the body's first bytes. One HttpCancel is shared by this
 * object, its sources and their streams.
 */
#include "UrlRead.h"

#include "HttpCancel.h"
#include "HttpStream.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "ListRead.h"
#include "UrlCredentials.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// A mark and some blank lines may stand before the tag.
constexpr qsizetype kSniffBytes = 1024;

const ListFormat* formatOfPath(const QString& url)
{
    return ListFormats::forPath(QUrl(url).path());
}

bool isPlaylist(QByteArray head)
{
    // The mark goes first, since trimmed() takes off white space only and would stop at it.
    if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
    return head.trimmed().startsWith("#EXTM3U");
}

const ListFormat* formatOf(HttpStream& stream, const QString& url, QString& failure)
{
    if (const ListFormat* format = formatOfPath(url)) return format;
    if (const ListFormat* format = formatOfPath(stream.finalUrl())) return format;
    // Tried last, as it may wait for the body; peeking leaves the bytes for the reader.
    if (isPlaylist(stream.peekBody(kSniffBytes))) return &UrlRead::provisionalFormat();
    failure = stream.failure();
    if (failure.isEmpty())
        failure = QCoreApplication::translate(
                      "UrlRead", "Its path names no list format (%1), and what it sends is no M3U "
                                 "playlist.")
                      .arg(ListFormats::readExtensionsText());
    return nullptr;
}

} // namespace

UrlRead::UrlRead(HttpBounds bounds) : m_bounds(std::move(bounds)), m_cancel(std::make_shared<HttpCancel>()) {}

bool UrlRead::isHttpUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

const ListFormat& UrlRead::provisionalFormat()
{
    return *ListFormats::byName(QStringLiteral("m3u8"));
}

void UrlRead::cancel()
{
    m_cancel->cancel();
}

bool UrlRead::cancelled() const
{
    return m_cancel->cancelled();
}

ReadSource UrlRead::source(const QString& url, const ListFormat* format) const
{
    ReadSource source;
    source.name = UrlCredentials::masked(url);
    source.openFailure = QT_TRANSLATE_NOOP("ListRead", "Cannot open URL \"%1\". %2");
    source.readFailure = QT_TRANSLATE_NOOP("ListRead", "Cannot read URL \"%1\". %2");
    // Captures copies and the shared canceller, not this object, so the source may outlive it. The
    // URL here keeps its credentials, unlike the name.
    source.open = [url, bounds = m_bounds,
                   cancel = m_cancel](QString& failure) -> std::unique_ptr<QIODevice> {
        auto stream = std::make_unique<HttpStream>(url, bounds, cancel);
        if (stream->open()) return stream;
        failure = stream->failure();
        return nullptr;
    };
    source.chooseFormat = [url, format](QIODevice& device, QString& failure) {
        // The cast relies on the device being the one the open callback made.
        return format ? format : formatOf(static_cast<HttpStream&>(device), url, failure);
    };
    source.endedEarly = [](QIODevice& device) { return static_cast<HttpStream&>(device).failure(); };
    source.interrupt = [cancel = m_cancel] { cancel->cancel(); };
    return source;
}

ReadResult UrlRead::read(ListDocument& document, const QString& url, const ListFormat* format) const
{
    return document.readSource(source(url, format), provisionalFormat());
}
