#include "UrlRead.h"

#include "EscapedField.h"
#include "HttpStream.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "UrlCredentials.h"

#include <QUrl>

namespace {

// A mark and some blank lines may stand before the tag.
constexpr qsizetype kSniffBytes = 1024;

QString failureText(const char* action, const QString& shown, const QString& reason)
{
    return QStringLiteral("Cannot %1 URL \"%2\". %3").arg(QLatin1String(action), escapedField(shown), reason);
}

const ListFormat* formatOfPath(const QString& url)
{
    return ListFormats::forPath(QUrl(url).path());
}

bool isPlaylist(QByteArray head)
{
    if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
    return head.trimmed().startsWith("#EXTM3U");
}

} // namespace

bool UrlRead::isHttpUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void UrlRead::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    if (m_stream) m_stream->cancel();
}

ReadResult UrlRead::read(ListDocument& document, const QString& url, const ListFormat* format)
{
    HttpStream stream(url, m_bounds);
    {
        const std::lock_guard lock(m_mutex);
        if (m_cancelled) return ReadResult::Failed;
        m_stream = &stream;
    }
    const ReadResult result = readStream(document, stream, url, format);
    const std::lock_guard lock(m_mutex);
    m_stream = nullptr;
    return result;
}

ReadResult UrlRead::readStream(ListDocument& document, HttpStream& stream, const QString& url,
                               const ListFormat* format)
{
    const QString shown = UrlCredentials::masked(url);
    Prompts& prompts = document.prompts();
    if (!stream.open()) {
        if (!stream.cancelled()) prompts.error(failureText("open", shown, stream.failure()));
        return ReadResult::Failed;
    }
    if (!format) format = formatOfPath(url);
    if (!format) format = formatOfPath(stream.finalUrl());
    if (!format && isPlaylist(stream.peekBody(kSniffBytes)))
        format = ListFormats::byName(QStringLiteral("m3u8"));
    if (!format) {
        if (stream.cancelled()) return ReadResult::Failed;
        prompts.error(failureText(
            "open", shown,
            stream.failure().isEmpty()
                ? QStringLiteral("Its path names no list format (%1), and what it sends is no M3U playlist.")
                      .arg(ListFormats::readExtensionsText())
                : stream.failure()));
        return ReadResult::Failed;
    }
    ReadResult result = document.readFrom(stream, *format, shown);
    if (stream.cancelled()) return ReadResult::Failed;
    // The reader took what came before the transfer failed; the device's failure is not the
    // document's to see on a stream.
    const QString reason = result == ReadResult::Failed ? document.failure() : stream.failure();
    if (!reason.isEmpty()) {
        prompts.error(failureText("read", shown, reason));
        result = ReadResult::Failed;
    }
    return result;
}
