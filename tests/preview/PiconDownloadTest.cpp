#include "EncodedImage.h"
#include "HttpTestServer.h"
#include "PiconDownload.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>

namespace {

// A small picture with a colour of its own, encoded in the given format.
QByteArray encoded(const char* format, QColor colour = QColor(200, 40, 40))
{
    return encodedImage(QSize(8, 6), colour, format);
}

// Qt writes no GIF: an 8 x 6 picture of the same colour, GIF89a.
const QByteArray kGif = QByteArray::fromHex("4749463839610800060" "0f00000c82828000000"
                                            "21f90400000000002c00000000080006000002068" "48fa9cb7d05003b");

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
        server.route("/one-byte", QByteArray("\xFF", 1));
        const QByteArray bmp = encoded("BMP");
        server.route("/cut.bmp", bmp.left(bmp.size() / 2));
        server.route("/broken.png", QByteArray("\x89PNG\r\n\x1a\n and then nothing of a PNG"));
        server.route("/moved.png", HttpTestServer::Response{301, {}, {{"Location", "/logo.png"}}, false});
        server.route("/error.png", HttpTestServer::Response{500, encoded("PNG"), {}, false});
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
        QTest::newRow("PNG from the second byte") << QByteArray("xPNG") << int(PictureClass::Png);
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0") << int(PictureClass::Jpeg);
        QTest::newRow("BM wins over what follows") << QByteArray("BMPNG") << int(PictureClass::Bmp);
        QTest::newRow("one byte 0xFF") << QByteArray("\xFF", 1) << -1;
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
        QTest::newRow("redirect") << server.url("/moved.png") << false;
        QTest::newRow("empty URL") << QString() << false;
        QTest::newRow("no scheme") << QStringLiteral("logo.png") << false;
        QTest::newRow("local file") << QStringLiteral("file://" KIVORA_FIXTURES "/HttpTestServer.h") << false;
    }
    void downloadShowsOnlyDecodablePictures()
    {
        QFETCH(QString, url);
        QFETCH(bool, picture);
        server.requests.clear();
        const QImage image = PiconDownload().DownloadImage(url);
        QCOMPARE(!image.isNull(), picture);
        if (picture) {
            QCOMPARE(image.size(), QSize(8, 6));
            const QColor pixel = image.pixelColor(3, 3);
            QVERIFY2(qAbs(pixel.red() - 200) < 12 && qAbs(pixel.green() - 40) < 12, qPrintable(pixel.name()));
        }
        QVERIFY(!server.requests.contains("/logo.png") || url.endsWith(QLatin1String("/logo.png")));
    }

    void aGivenClassIsUsedWithoutLookingAtTheBody()
    {
        // A JPEG read as a PNG is no picture; read as a JPEG it is.
        QVERIFY(PiconDownload().DownloadImage(server.url("/logo.jpg"), PictureClass::Png).isNull());
        QVERIFY(!PiconDownload().DownloadImage(server.url("/jpeg-named.png"), PictureClass::Jpeg).isNull());
    }

    void aSilentServerIsGivenUpAfterTheBound()
    {
        PiconDownload download;
        QCOMPARE(download.timeoutMs, 5000);
        download.timeoutMs = 300;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(download.DownloadImage(server.url("/silent.png")).isNull());
        QVERIFY(server.requests.contains("/silent.png"));
        QVERIFY2(clock.elapsed() < 4000, "the fetch waited past its bound");
    }
};

QTEST_MAIN(PiconDownloadTest)
#include "PiconDownloadTest.moc"
