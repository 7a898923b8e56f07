/*
 * Checks the two static tests VlcPlayer makes on an address before playing it: whether it is a
 * site page, whose sub-item is the real stream, and whether it has a scheme. Both work on the text
 * alone, so no libvlc instance or network is needed.
 */
#include "VlcPlayer.h"

#include <QTest>

class VlcPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void sitePagesArePlayedThroughTheirSubItem_data()
    {
        QTest::addColumn<QString>("mrl");
        QTest::addColumn<bool>("page");
        QTest::newRow("bare domain") << "http://youtube.com/watch?v=abc" << true;
        QTest::newRow("www") << "https://www.youtube.com/watch?v=abc" << true;
        // Blanks around the address are ignored, and neither scheme nor host depends on case.
        QTest::newRow("upper case, blanks around") << "  HTTPS://WWW.YouTube.COM/watch?v=abc \t" << true;
        QTest::newRow("host alone") << "http://youtube.com" << true;
        // Port 80 is the default for http, yet writing it out makes the address no match: the host
        // part is compared as written.
        QTest::newRow("explicit port") << "http://www.youtube.com:80/watch?v=abc" << false;
        QTest::newRow("other sub-domain") << "http://m.youtube.com/watch?v=abc" << false;
        // The host has to match as a whole; beginning with a known name is not enough.
        QTest::newRow("look-alike host") << "http://youtube.com.example.org/x" << false;
        QTest::newRow("other scheme") << "rtsp://youtube.com/x" << false;
        QTest::newRow("no scheme") << "youtube.com/watch?v=abc" << false;
        QTest::newRow("plain stream") << "http://127.0.0.1:8000/live.ts" << false;
        QTest::newRow("empty") << "" << false;
    }
    void sitePagesArePlayedThroughTheirSubItem()
    {
        QFETCH(QString, mrl);
        QFETCH(bool, page);
        QCOMPARE(VlcPlayer::isSitePage(mrl), page);
    }

    void onlyLocationsWithASchemeGoToLibVlc_data()
    {
        QTest::addColumn<QString>("mrl");
        QTest::addColumn<bool>("scheme");
        QTest::newRow("http") << "http://127.0.0.1/a.ts" << true;
        QTest::newRow("rtsp") << "rtsp://host/live" << true;
        QTest::newRow("udp multicast") << "udp://@239.0.0.1:1234" << true;
        QTest::newRow("scheme with plus") << "rtp+tcp://h/x" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("absolute path") << "/no/such/file.ts" << false;
        QTest::newRow("bare word") << "abc" << false;
        // A colon alone does not make a scheme, or drive letters would pass; "://" has to follow
        // the name.
        QTest::newRow("drive letter") << "C:\\video\\a.ts" << false;
        // The separator is there, but the name before it is empty.
        QTest::newRow("leading colon") << "://x" << false;
    }
    void onlyLocationsWithASchemeGoToLibVlc()
    {
        QFETCH(QString, mrl);
        QFETCH(bool, scheme);
        QCOMPARE(VlcPlayer::hasScheme(mrl), scheme);
    }
};

QTEST_MAIN(VlcPlayerTest)
#include "VlcPlayerTest.moc"
