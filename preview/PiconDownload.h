#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class WorkerThread;

// The picture kinds a picon can be, each recognised by the first bytes of its body.
enum class PictureClass { Bmp, Gif, Png, Jpeg };

// Fetches a service's picon with one plain HTTP GET on a worker thread, and decodes it there.
// Best effort: whatever goes wrong gives no picture and no message.
class PiconDownload : public QObject
{
    Q_OBJECT
public:
    PiconDownload();
    // Cancels a fetch under way.
    ~PiconDownload() override;

    // Starts fetching the picture. done then runs on this object's thread with it, or with a
    // null image when the fetch, the signature or the decoding fails. ImageType, when given,
    // decides the kind without looking at the body. A fetch under way is cancelled first.
    void DownloadImage(const QString& URL, std::optional<PictureClass> ImageType,
                       std::function<void(const QImage&)> done);
    // Ends a fetch under way without waiting for it: its done never runs and nothing of it
    // is reported; its thread, told to give up, ends on its own.
    void cancel();
    bool fetching() const { return m_job != nullptr; }

    // The signature table, first match wins: "BM", "GIF", "PNG" from the second byte on,
    // 0xFF 0xD8. Nothing for a body that matches none.
    static std::optional<PictureClass> pictureClassOf(const QByteArray& body);

    // The whole fetch, headers included, ends after this long, so a silent or endless server
    // cannot hold the preview; nothing of it runs on afterwards.
    int timeoutMs = 5000;
    // A body larger than this is no picon: the fetch stops there and gives no picture.
    qint64 maxBodyBytes = 8 * 1024 * 1024;

private:
    struct Job;
    void finish();

    // Shared with the worker, which may outlive this object once cancelled.
    std::shared_ptr<Job> m_job;
    std::unique_ptr<WorkerThread> m_worker;
    std::function<void(const QImage&)> m_done;
};
