/*
 * Compares whole frames of the transition effects, numbered 1 to Count, at 0, 50 and 100 percent.
 * The expected ends come from tiledBackground and stretchedPicture, which bring both pictures to
 * the size of the control. Frames pass through rgb32 first, because comparing two QImages also
 * compares their formats.
 */
#include "Transitions.h"
#include "PictureFixtures.h"

#include <QCryptographicHash>
#include <QHash>
#include <QTest>

using namespace Transitions;

class TransitionsTest : public QObject
{
    Q_OBJECT

    static QString describe(int style)
    {
        const Effect& e = effect(style);
        return QStringLiteral("style %1 (%2, variant %3, count %4)")
            .arg(style)
            .arg(QLatin1String(familyName(e.family)))
            .arg(e.variant)
            .arg(e.count);
    }

    const QImage background = noisePicture({120, 50}, 1); // smaller than the control: tiled
    // Its size matches none of the tested ones, so it has to be scaled each time.
    const QImage picture = noisePicture({239, 77}, 2);

private slots:
    void everyEffectStartsAtTheBackgroundAndEndsAtThePicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the splash's control") << QSize(375, 158);
        QTest::newRow("odd and small") << QSize(31, 17);
        QTest::newRow("tall") << QSize(20, 90);
        QTest::newRow("one pixel") << QSize(1, 1);
    }
    void everyEffectStartsAtTheBackgroundAndEndsAtThePicture()
    {
        QFETCH(QSize, size);
        const QImage from = tiledBackground(background, size);
        const QImage to = stretchedPicture(picture, size);
        for (int style = 1; style <= Count; ++style) {
            QVERIFY2(rgb32(frame(style, background, picture, 0, size)) == from, qPrintable(describe(style)));
            QVERIFY2(rgb32(frame(style, background, picture, 100, size)) == to, qPrintable(describe(style)));
        }
    }

    void everyEffectIsHalfwayDifferentFromTheEndsAndFromEveryOther()
    {
        const QSize size(375, 158);
        const QImage from = tiledBackground(background, size);
        const QImage to = stretchedPicture(picture, size);
        QHash<QByteArray, int> seen; // frame digest -> style
        for (int style = 1; style <= Count; ++style) {
            // render takes the two pictures already brought to size, while frame does that itself
            // from the raw ones. Here they are prepared once, outside the loop.
            const QImage half = rgb32(render(style, from, to, 50));
            QVERIFY2(half != from && half != to, qPrintable(describe(style)));
            // The view hashes the pixels in place. A row takes 375 x 4 = 1500 bytes, so there is
            // no padding that could make equal frames differ.
            const QByteArray digest = QCryptographicHash::hash(
                QByteArrayView(half.constBits(), half.sizeInBytes()), QCryptographicHash::Sha256);
            // value() gives 0 for a digest not seen yet. Styles start at 1, so 0 can't be mistaken
            // for a style.
            if (const int other = seen.value(digest))
                QFAIL(qPrintable(describe(style) + QStringLiteral(" draws as ") + describe(other)));
            seen.insert(digest, style);
        }
    }

    void theBackgroundIsRepeatedFromTheTopLeftAndThePictureStretched()
    {
        const QSize size(375, 158);
        const QImage tiled = tiledBackground(background, size);
        QCOMPARE(tiled.size(), size);
        // With a 120 x 50 background, the pixel at (130, 60) must equal the one at (10, 10). The
        // control holds three whole tiles and a rest of 15 columns and 8 rows.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(tiled.pixel(x, y),
                         background.pixel(x % background.width(), y % background.height()));
        // A desktop image larger than the control shows its top-left part.
        const QImage desktop = noisePicture({381, 239}, 3);
        // 381 x 239 exceeds the control both ways, so the result is a plain cut without scaling.
        QCOMPARE(tiledBackground(desktop, size), rgb32(desktop.copy(QRect(QPoint(0, 0), size))));
        QCOMPARE(stretchedPicture(picture, size).size(), size);
    }

    void missingPicturesDrawAsWhite()
    {
        const QSize size(40, 20);
        QImage white(size, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(tiledBackground(QImage(), size), white);
        QCOMPARE(stretchedPicture(QImage(), size), white);
        // Step 0 shows the background alone, so a missing one gives white although the picture is
        // there.
        QCOMPARE(rgb32(frame(1, QImage(), picture, 0, size)), white);
    }
};

QTEST_GUILESS_MAIN(TransitionsTest)
#include "TransitionsTest.moc"
