#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The picture kinds a picon can be, each recognised by the first bytes of its body.
enum class PictureClass { Bmp, Gif, Png, Jpeg };

// Fetches a service's picon with one plain HTTP GET on a worker thread while the caller waits.
// Best effort: whatever goes wrong gives no picture and no message.
class PiconDownload
{
public:
    // The picture, or a null image when the fetch, the signature or the decoding fails.
    // ImageType, when given, decides the kind without looking at the body.
    QImage DownloadImage(const QString& URL, std::optional<PictureClass> ImageType = std::nullopt) const;

    // The signature table, first match wins: "BM", "GIF", "PNG" from the second byte on,
    // 0xFF 0xD8. Nothing for a body that matches none.
    static std::optional<PictureClass> pictureClassOf(const QByteArray& body);

    // The whole fetch, headers included, ends after this long, so a silent or endless server
    // cannot hold the preview; nothing of it runs on afterwards.
    int timeoutMs = 5000;
    // A body larger than this is no picon: the fetch stops there and gives no picture.
    qint64 maxBodyBytes = 8 * 1024 * 1024;

private:
    // The response body of a 2xx answer; nothing for any failure, error status or redirect.
    std::optional<QByteArray> fetch(const QString& url) const;
};
