#include "PiconDownload.h"

#include "PiconFetch.h"
#include "PreviewLog.h"
#include "WorkerThread.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImageReader>
#include <QUrl>

std::optional<PictureClass> PiconDownload::pictureClassOf(const QByteArray& body)
{
    const QByteArray head = body.left(5);
    if (head.startsWith("BM")) return PictureClass::Bmp;
    if (head.startsWith("GIF")) return PictureClass::Gif;
    if (head.mid(1, 3) == "PNG") return PictureClass::Png;
    if (head.size() >= 2 && quint8(head[0]) == 0xFF && quint8(head[1]) == 0xD8) return PictureClass::Jpeg;
    return std::nullopt;
}

namespace {

// Qt's bitmap decoder fills what a cut-short file lacks instead of failing; the size the
// file header gives tells the two apart.
bool bitmapCutShort(const QByteArray& body)
{
    if (body.size() < 6) return true;
    const auto* p = reinterpret_cast<const uchar*>(body.constData());
    const quint32 declared = p[2] | p[3] << 8 | p[4] << 16 | quint32(p[5]) << 24;
    return declared > quint32(body.size());
}

QImage decode(const QByteArray& body, PictureClass kind)
{
    if (kind == PictureClass::Bmp && bitmapCutShort(body)) return {};
    static const char* const formats[] = {"bmp", "gif", "png", "jpeg"};
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formats[int(kind)]);
    // The signature alone picks the decoder: no second guess from the content.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

} // namespace

std::optional<QByteArray> PiconDownload::fetch(const QString& url) const
{
    const QUrl target(url);
    // Only web addresses: a picon cell from a list file must not read local files.
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;

    PiconFetch fetch(target.toEncoded(), timeoutMs, maxBodyBytes);
    QEventLoop loop;
    WorkerThread worker([&fetch] { fetch.run(); });
    worker.start(&loop, [&loop] { loop.quit(); });
    // The preview waits for its picon: no clicks are served meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.wait();
    if (!fetch.failure().isEmpty()) {
        qCInfo(lcPreview).noquote() << "picon" << target.toDisplayString(QUrl::RemoveUserInfo)
                                    << "not fetched:" << fetch.failure();
        return std::nullopt;
    }
    return fetch.body();
}

QImage PiconDownload::DownloadImage(const QString& URL, std::optional<PictureClass> ImageType) const
{
    const std::optional<QByteArray> body = fetch(URL);
    if (!body) return {};
    const std::optional<PictureClass> kind = ImageType ? ImageType : pictureClassOf(*body);
    if (!kind) return {};
    return decode(*body, *kind);
}
