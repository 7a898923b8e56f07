#include "PiconDownload.h"

#include "PiconFetch.h"
#include "PreviewLog.h"
#include "UrlCredentials.h"
#include "WorkerThread.h"

#include <QBuffer>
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

struct PiconDownload::Job
{
    Job(const QUrl& target, int timeoutMs, qint64 maxBodyBytes, std::optional<PictureClass> kind)
        : target(target), fetch(target.toEncoded(), timeoutMs, maxBodyBytes), kind(kind)
    {
    }

    QUrl target;
    PiconFetch fetch;
    std::optional<PictureClass> kind;
    QImage picture;

    // On the worker: the body, then its picture.
    void run()
    {
        fetch.run();
        if (!fetch.failure().isEmpty()) return;
        const std::optional<PictureClass> k = kind ? kind : pictureClassOf(fetch.body());
        if (k) picture = decode(fetch.body(), *k);
    }
};

PiconDownload::PiconDownload() = default;

PiconDownload::~PiconDownload()
{
    cancel();
}

void PiconDownload::DownloadImage(const QString& URL, std::optional<PictureClass> ImageType,
                                  std::function<void(const QImage&)> done)
{
    cancel();
    const QUrl target(URL);
    auto job = std::make_shared<Job>(target, timeoutMs, maxBodyBytes, ImageType);
    // Only web addresses: a picon cell from a list file must not read local files.
    const QString scheme = target.scheme().toLower();
    const bool web = target.isValid() && !target.host().isEmpty() &&
                     (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    // The work holds the job: it lives as long as the thread, whoever else has let it go.
    m_worker = std::make_unique<WorkerThread>([job, web] {
        if (web) job->run();
    });
    m_job = std::move(job);
    m_done = std::move(done);
    m_worker->start(this, [this] { finish(); });
}

void PiconDownload::cancel()
{
    if (!m_job) return;
    m_job->fetch.cancel();
    WorkerThread::abandon(std::move(m_worker));
    m_job.reset();
    m_done = nullptr;
}

void PiconDownload::finish()
{
    m_worker.reset(); // the work has returned: its thread is ending
    const std::shared_ptr<Job> job = std::move(m_job);
    const std::function<void(const QImage&)> done = std::move(m_done);
    if (!job->fetch.failure().isEmpty())
        qCInfo(lcPreview).noquote() << "picon" << UrlCredentials::masked(job->target.toString())
                                    << "not fetched:"
                                    << UrlCredentials::scrubbed(job->fetch.failure(), job->target.toString());
    done(job->picture);
}
