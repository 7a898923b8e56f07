/*
 * Runs PiconDownload against a local HttpTestServer, and against a HostileServer that never
 * finishes its answer. The routes are set once and shared by the tests, while each test builds its
 * own PiconDownload and changes its limits before fetching. Most fetches go through downloaded(),
 * which turns the callback into a return value by running the event loop, with a null image
 * standing for failure. The later tests also compare the process's thread count, memory and log
 * before and after, so their baselines must be taken once a first fetch has warmed up the
 * libraries.
 */
#include "PiconDownload.h"
#include "EncodedImage.h"
#include "HostileServer.h"
#include "HttpTestServer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

namespace {

// A small picture with a colour of its own, encoded in the given format.
QByteArray encoded(const char* format, QColor colour = QColor(200, 40, 40))
{
    return encodedImage(QSize(8, 6), colour, format);
}

// Qt writes no GIF: an 8 x 6 picture of the same colour, GIF89a.
const QByteArray kGif = QByteArray::fromHex("4749463839610800060"
                                            "0f00000c82828000000"
                                            "21f90400000000002c00000000080006000002068"
                                            "48fa9cb7d05003b");

// A field of /proc/self/status ("Threads", "VmRSS" in kB).
qint64 processStatus(const QByteArray& field)
{
    // The kernel gives files under /proc a size of zero, so the text is read to its end with
    // readAll instead of relying on size() or atEnd().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // The colon in the match keeps a field from matching a longer name that begins the same way.
    // For "VmRSS:    5120 kB" the part after the colon is trimmed to "5120 kB", and its first word
    // gives 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    // A missing field and an unreadable file both give -1, which callers must rule out before
    // comparing values.
    return -1;
}

// What a download gives once it has ended; a download that never ends fails the test.
QImage downloaded(PiconDownload& download, const QString& url,
                  std::optional<PictureClass> kind = std::nullopt)
{
    // The optional separates a callback that has not come yet from one that came with a null
    // image.
    std::optional<QImage> result;
    download.DownloadImage(url, kind, [&result](const QImage& picture) { result = picture; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000))
        QTest::qFail("the download never ended", __FILE__, __LINE__);
    // qFail records the failure but does not leave this function, so after a timeout the caller
    // still gets a null image and carries on.
    return result.value_or(QImage());
}

} // namespace

class PiconDownloadTest : public QObject
{
    Q_OBJECT

    HttpTestServer server;

private slots:
    void initTestCase()
    {
        server.route("/logo.png", encoded("PNG"));
        server.route("/logo.gif", kGif);
        server.route("/logo.jpg", encoded("JPEG"));
        server.route("/logo.bmp", encoded("BMP"));
        server.route("/jpeg-named.png", encoded("JPEG"));
        server.route("/page.html", QByteArray("<html><body>no picture</body></html>"));
        // The length is given explicitly, here and in the signature rows, so that the body is
        // exactly one byte.
        server.route("/one-byte", QByteArray("\xFF", 1));
        const QByteArray bmp = encoded("BMP");
        // The header survives the cut and still announces the full picture, so the signature
        // matches and only decoding can find that pixels are missing.
        server.route("/cut.bmp", bmp.left(bmp.size() / 2));
        server.route("/broken.png", QByteArray("\x89PNG\r\n\x1a\n and then nothing of a PNG"));
        server.route("/moved.png", HttpTestServer::Response{301, {}, {{"Location", "/logo.png"}}, false});
        // The body is a valid PNG, so only the status can be the reason for refusing it.
        server.route("/error.png", HttpTestServer::Response{500, encoded("PNG"), {}, false});
        // The last field set to true makes this the route that never answers; the timeout and
        // cancel tests depend on it.
        server.route("/silent.png", HttpTestServer::Response{200, {}, {}, true});
    }

    void signatureChoosesTheClass_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind"); // -1 for none
        QTest::newRow("BM") << QByteArray("BM") << int(PictureClass::Bmp);
        QTest::newRow("GIF89a") << QByteArray("GIF89a") << int(PictureClass::Gif);
        QTest::newRow("GIF87a") << QByteArray("GIF87a") << int(PictureClass::Gif);
        QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n") << int(PictureClass::Png);
        // The first byte is not compared: "PNG" at offset 1 is enough, whatever stands before it.
        QTest::newRow("PNG from the second byte") << QByteArray("xPNG") << int(PictureClass::Png);
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0") << int(PictureClass::Jpeg);
        QTest::newRow("BM wins over what follows") << QByteArray("BMPNG") << int(PictureClass::Bmp);
        QTest::newRow("one byte 0xFF") << QByteArray("\xFF", 1) << -1;
        // Three bytes end before the "G" at offset 3, so a short body must give no class instead
        // of being read past its end.
        QTest::newRow("PNG cut short") << QByteArray("xPN") << -1;
        QTest::newRow("GI") << QByteArray("GI") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("html") << QByteArray("<html>") << -1;
        QTest::newRow("lower-case bm") << QByteArray("bm") << -1;
    }
    void signatureChoosesTheClass()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        const std::optional<PictureClass> found = PiconDownload::pictureClassOf(body);
        // The optional is flattened to an int so that one column can hold both a class and the
        // absence of one.
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void downloadShowsOnlyDecodablePictures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("picture");
        QTest::newRow("PNG") << server.url("/logo.png") << true;
        QTest::newRow("GIF") << server.url("/logo.gif") << true;
        QTest::newRow("JPEG") << server.url("/logo.jpg") << true;
        QTest::newRow("BMP") << server.url("/logo.bmp") << true;
        QTest::newRow("JPEG under a .png name") << server.url("/jpeg-named.png") << true;
        QTest::newRow("HTML page") << server.url("/page.html") << false;
        QTest::newRow("one byte 0xFF") << server.url("/one-byte") << false;
        QTest::newRow("truncated BMP") << server.url("/cut.bmp") << false;
        QTest::newRow("PNG signature, no PNG") << server.url("/broken.png") << false;
        QTest::newRow("404") << server.url("/missing.png") << false;
        QTest::newRow("500 with a picture") << server.url("/error.png") << false;
        // The target is a picture that would decode, so a followed redirect would show up both as
        // an image and as a request for /logo.png.
        QTest::newRow("redirect") << server.url("/moved.png") << false;
        QTest::newRow("empty URL") << QString() << false;
        QTest::newRow("no scheme") << QStringLiteral("logo.png") << false;
        QTest::newRow("local file") << QStringLiteral("file://" KIVORA_FIXTURES "/HttpTestServer.h") << false;
    }
    void downloadShowsOnlyDecodablePictures()
    {
        QFETCH(QString, url);
        QFETCH(bool, picture);
        // The server is shared by all rows, and the PNG row itself asks for /logo.png; without
        // clearing, the last check would fail in later rows.
        server.requests.clear();
        PiconDownload download;
        const QImage image = downloaded(download, url);
        QCOMPARE(!image.isNull(), picture);
        if (picture) {
            QCOMPARE(image.size(), QSize(8, 6));
            const QColor pixel = image.pixelColor(3, 3);
            // JPEG is lossy, so the colour is compared with a margin: red may be 189 to 211 and
            // green 29 to 51.
            QVERIFY2(qAbs(pixel.red() - 200) < 12 && qAbs(pixel.green() - 40) < 12, qPrintable(pixel.name()));
        }
        QVERIFY(!server.requests.contains("/logo.png") || url.endsWith(QLatin1String("/logo.png")));
    }

    void aGivenClassIsUsedWithoutLookingAtTheBody()
    {
        // A JPEG read as a PNG is no picture; read as a JPEG it is.
        PiconDownload download;
        QVERIFY(downloaded(download, server.url("/logo.jpg"), PictureClass::Png).isNull());
        // The same object is used again after a failed fetch, and the .png in the path has no say
        // once the class is given.
        QVERIFY(!downloaded(download, server.url("/jpeg-named.png"), PictureClass::Jpeg).isNull());
    }

    // Each server would hold a fetch or its memory for ever. Once the fetch has given up,
    // no thread of it is left and memory has not grown with what the server kept sending.
    void hostileServersLeaveNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("once");
        QTest::addColumn<QByteArray>("repeat");
        QTest::addColumn<int>("intervalMs");
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
        // The blank line that would end the headers never comes; each repeat adds 209 bytes of one
        // more header.
        QTest::newRow("endless headers") << ok << QByteArray("X-Pad: ").append(200, 'a').append("\r\n") << 0;
        // Each repeat is a complete interim response, so a client keeps waiting for a final one
        // that is never sent.
        QTest::newRow("endless 100 Continue")
            << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << 0;
        // A whole picture arrives first, yet the result must be null: with 64 KiB blocks the 8 MiB
        // cap is passed at the 128th.
        QTest::newRow("endless body") << ok + "\r\n" + encoded("PNG") << QByteArray(64 * 1024, '\0') << 0;
        // A byte every 200 ms keeps the connection active, so a timeout that restarted with each
        // byte would never fire; the 1500 ms have to bound the whole fetch.
        QTest::newRow("drip") << QByteArray() << QByteArray("H") << 200;
        QTest::newRow("one huge header line")
            << ok + "X-Big: " + QByteArray(300 * 1024, 'b') + "\r\n\r\n" + encoded("PNG") << QByteArray()
            << 0;
    }
    void hostileServersLeaveNothingBehind()
    {
        QFETCH(QByteArray, once);
        QFETCH(QByteArray, repeat);
        QFETCH(int, intervalMs);
        PiconDownload download;
        QCOMPARE(download.maxBodyBytes, qint64(8 * 1024 * 1024));
        download.timeoutMs = 1500;
        // A first fetch lets the libraries settle their own threads and caches.
        QVERIFY(downloaded(download, server.url("/page.html")).isNull());
        const qint64 threads = processStatus("Threads");
        const qint64 memoryKb = processStatus("VmRSS");
        // Rules out the -1 of an unreadable field, which would make the comparisons below
        // meaningless.
        QVERIFY(threads > 0 && memoryKb > 0);
        {
            HostileServer hostile({once, repeat, intervalMs, 0});
            QVERIFY(downloaded(download, hostile.url("/logo.png")).isNull());
            // One accepted connection shows that the fetch reached the server and did not try
            // again after giving up.
            QCOMPARE(hostile.accepted(), 1);
        } // the server's own threads end here
        const qint64 threadsAfter = processStatus("Threads");
        QVERIFY2(threadsAfter <= threads,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadsAfter).arg(threads)));
        // The limit of 32 MiB is four times the body cap, which leaves room for buffers and the
        // allocator but not for an endless answer.
        const qint64 grownKb = processStatus("VmRSS") - memoryKb;
        QVERIFY2(grownKb < 32 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grownKb)));
    }

    void aPiconUpToTheCapIsShown()
    {
        // A picture followed by padding that its decoder ignores, just under the cap and just over.
        const QByteArray png = encoded("PNG");
        PiconDownload download;
        download.maxBodyBytes = 64 * 1024;
        // Padding brings this body to exactly 65536 bytes and the next to 65537, so the cap itself
        // is still allowed and one byte more is refused.
        server.route("/padded-under.png", png + QByteArray(64 * 1024 - png.size(), '\0'));
        server.route("/padded-over.png", png + QByteArray(64 * 1024 - png.size() + 1, '\0'));
        QVERIFY(!downloaded(download, server.url("/padded-under.png")).isNull());
        QVERIFY(downloaded(download, server.url("/padded-over.png")).isNull());
    }

    void aSilentServerIsGivenUpAfterTheBound()
    {
        PiconDownload download;
        QCOMPARE(download.timeoutMs, 5000);
        download.timeoutMs = 300;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(downloaded(download, server.url("/silent.png")).isNull());
        // Shows that the null image comes from the server's silence and not from a request that
        // never arrived.
        QVERIFY(server.requests.contains("/silent.png"));
        // The 4000 ms lie below the default of 5000, so passing proves that the shortened bound
        // was used, with ample room for a slow machine.
        QVERIFY2(clock.elapsed() < 4000, "the fetch waited past its bound");
    }

    // A fetch cancelled while its server keeps silent is left to end on its own: nothing of
    // it is called or logged afterwards, and its thread goes by itself. The same holds when
    // its owner is gone first, and when a new fetch cancels the one under way.
    void aCancelledFetchEndsOnItsOwnAndIsNeverReported()
    {
        PiconDownload download;
        QVERIFY(downloaded(download, server.url("/page.html")).isNull()); // the libraries settle
        const qint64 threads = processStatus("Threads");
        QLoggingCategory::setFilterRules(QStringLiteral("kivora.preview.info=true"));
        // A message handler is a plain function pointer, so its lambda can capture nothing and
        // needs a list with static storage.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
        int calls = 0;
        const auto count = [&calls](const QImage&) { ++calls; };

        download.DownloadImage(server.url("/silent.png"), std::nullopt, count);
        // Waiting for the request makes sure that the cancel meets a fetch already under way, not
        // one still to start.
        QTRY_VERIFY(server.requests.contains("/silent.png"));
        download.cancel();
        QVERIFY(!download.fetching());
        {
            // The owner is destroyed at the end of this block, with its fetch still waiting for an
            // answer.
            auto owner = std::make_unique<PiconDownload>();
            owner->DownloadImage(server.url("/silent.png"), std::nullopt, count);
            QTRY_COMPARE(server.hits("/silent.png"), 2);
        }
        download.DownloadImage(server.url("/silent.png"), std::nullopt, count);
        QTRY_COMPARE(server.hits("/silent.png"), 3);
        // This starts on the object whose third silent fetch is still running, so it cancels that
        // one without a call to cancel().
        const QImage next = downloaded(download, server.url("/logo.png"));
        // The silent fetches keep the default bound of 5000 ms, so 10000 ms give their threads
        // time to run out.
        QTRY_COMPARE_WITH_TIMEOUT(processStatus("Threads"), threads, 10000);
        // Delivers whatever those threads may have queued before they ended, so that a late
        // callback would still be counted.
        QCoreApplication::processEvents();
        // Put back before the final checks, because a failing check returns at once and its
        // message should reach the normal handler.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!next.isNull());
        QCOMPARE(calls, 0);
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PiconDownloadTest)
#include "PiconDownloadTest.moc"
