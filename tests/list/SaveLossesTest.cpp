#include "SaveLosses.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "RecordingPrompts.h"
#include "TextLines.h"
#include "VeltaFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kHint = QStringLiteral("HINT");

// A save of the services in a receiver's format, as the save command makes it: the file's
// bytes, the writer's boxes and the text of the box that names what was lost.
struct Saved
{
    QByteArray bytes;
    QStringList boxes;
    QString lost;
};

Saved save(const std::vector<Service>& services, const char* saveName,
           TextLines::Encoding encoding = TextLines::Encoding::Unset, bool admin = false)
{
    QTemporaryDir dir;
    RecordingPrompts prompts;
    ListDocument document(prompts);
    fillList(document.services(), services);
    document.LineList().encoding = encoding;
    const QString path = dir.filePath(QStringLiteral("out"));
    EXPECT_TRUE(document.save(path, *ListFormats::bySaveName(QLatin1String(saveName)), admin));
    EXPECT_FALSE(document.ListModified());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return {f.readAll(), prompts.texts(), SaveLossesText::of(document.losses(), document.services(), kHint)};
}

QByteArray field(const QByteArray& image, int record, int offset, int width)
{
    return image.mid(VeltaFile::HeaderSize + qsizetype(VeltaFile::RecordSize) * record + offset, width);
}

QByteArray padded(const QByteArray& bytes, int width)
{
    return bytes + QByteArray(width - bytes.size(), '\0');
}

const char* const kCharacters = "characters of the name that the file cannot store";

// Names and URLs in several scripts through the Velta list: each record's bytes, and the
// one box that names, by row, what the record could not hold.
TEST(SaveLosses, VeltaNamesAndUrlsInSeveralScripts)
{
    struct Row
    {
        QString name, url, picon;
        QByteArray nameBytes, urlBytes, piconBytes;
        QString lost; // empty: the record holds the service as it is
    };
    const QString greek = QStringLiteral("Ελληνική ") + QString(46, u'x');
    const std::vector<Row> rows = {
        {"Первый канал", "http://s/Первый", "", "\x1F\x35\x40\x32\x4B\x39\x20\x3A\x30\x3D\x30\x3B",
         "http://s/%D0%9F%D0%B5%D1%80%D0%B2%D1%8B%D0%B9", "", kCharacters},
        {"Café", "http://s/café", "http://p/€.png", "Caf\xE9", "http://s/caf\xE9", "http://p/%E2%82%AC.png",
         ""},
        {"CCTV-1综合HD", "http://s/2", "", "CCTV-1\xFC\x08HD", "http://s/2", "", kCharacters},
        {"قناة", "http://s/3", "", "\x42\x46\x27\x29", "http://s/3", "", kCharacters},
        {QString(60, u'N'), "http://s/4", "", QByteArray(50, 'N'), "http://s/4", "",
         "the name cut to 50 characters"},
        {greek, "http://s/5", "", "\x95\xBB\xBB\xB7\xBD\xB9\xBA\xAE " + QByteArray(41, 'x'), "http://s/5", "",
         QString(kCharacters) + ", the name cut to 50 characters"},
        {"Long", QString(400, u'Ж'), QString(1025, u'p'), "Long",
         QByteArray("%D0%96").repeated(171).left(1024), QByteArray(1024, 'p'),
         "the stream URL cut to 1024 characters, the picon URL cut to 1024 characters"},
    };
    std::vector<Service> services;
    for (const Row& r : rows)
        services.push_back({r.name, r.url, r.picon, false});
    const Saved saved = save(services, "velta");

    QString lost = QStringLiteral("The file could not hold 6 service(s) as they are:");
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row& r = rows[size_t(i)];
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_EQ(field(saved.bytes, i, VeltaFile::NameOffset, 50), padded(r.nameBytes, 50));
        EXPECT_EQ(field(saved.bytes, i, VeltaFile::UrlOffset, 1024), padded(r.urlBytes, 1024));
        EXPECT_EQ(field(saved.bytes, i, VeltaFile::PiconOffset, 1024), padded(r.piconBytes, 1024));
        if (!r.lost.isEmpty())
            lost += QStringLiteral("\r\nNo. %1: \"%2\": %3").arg(i + 1).arg(r.name, r.lost);
    }
    EXPECT_TRUE(saved.boxes.isEmpty()); // the writer's own boxes: no limit was reached
    EXPECT_EQ(saved.lost, lost + "\r\nHINT");
}

// The .cfg files lose what their encoding cannot hold and what the receiver's 80-unit window
// cuts off; the TM260 file is the TM210 file. The writer's boxes come as they were.
TEST(SaveLosses, CfgNamesInSeveralScriptsAndEncodings)
{
    const std::vector<Service> services = {
        {"Первый канал", "http://s/1", "", false},
        {"Tv Café", "http://s/2", "", false},
        {"CCTV-1综合HD", "http://s/3", "", false},
        {QString(69, u'n'), "http://s/4", "", false}, // 78 - 10 units of URL: one too many
        {QString(68, u'n'), "http://s/5", "", false},
        {"Long URL", QString(64, u'u'), "", false},
    };
    const QString cut =
        QStringLiteral("\r\nNo. 4: \"%1\": the name cut to 68 characters").arg(QString(69, u'n'));
    struct Case
    {
        const char* format;
        TextLines::Encoding encoding;
        QByteArray file;
        QString lost;
    };
    const QByteArray n69(69, 'N'), n68(68, 'N');
    const Case cases[] = {
        {"tm210", TextLines::Encoding::Ansi,
         "I: http://s/1 ??????_?????\r\nI: http://s/2 TV_CAF\xE9\r\nI: http://s/3 CCTV-1??HD\r\nI: "
         "http://s/4 " +
             n69 + "\r\nI: http://s/5 " + n68 + "\r\n",
         QStringLiteral("The file could not hold 3 service(s) as they are:\r\n"
                        "No. 1: \"Первый канал\": %1\r\nNo. 3: \"CCTV-1综合HD\": %1")
                 .arg(kCharacters) +
             cut + "\r\nHINT"},
        {"tm260", TextLines::Encoding::Utf8,
         "\xEF\xBB\xBFI: http://s/1 Первый_канал\r\nI: http://s/2 TV_CAFé\r\nI: http://s/3 CCTV-1综合HD\r\n"
         "I: http://s/4 " +
             n69 + "\r\nI: http://s/5 " + n68 + "\r\n",
         QStringLiteral("The file could not hold 1 service(s) as they are:") + cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Saved saved = save(services, c.format, c.encoding);
        EXPECT_EQ(saved.bytes, c.file);
        EXPECT_EQ(saved.boxes, QStringList{"\r\nService(s) not saved: 1"});
        EXPECT_EQ(saved.lost, c.lost);
    }
}

// The services past the .cfg limit are named too (the writer's box gives only the limit),
// after the others; the box names ten and counts the rest.
TEST(SaveLosses, CfgLimitAndTheFirstTen)
{
    std::vector<Service> services;
    for (int i = 0; i < 45; ++i)
        services.push_back({i < 12 ? QStringLiteral("Канал %1").arg(i) : QStringLiteral("S%1").arg(i),
                            QStringLiteral("http://h/%1").arg(i),
                            {},
                            false});
    services[2].url = QString(64, u'u'); // left out by the writer's own count, not by the limit
    const Saved saved = save(services, "tm210", TextLines::Encoding::Ansi);
    EXPECT_EQ(saved.boxes, QStringList{"Service(s)  saved: 40\r\nService(s) not saved: 1"});
    QString lost = QStringLiteral("The file could not hold 15 service(s) as they are:");
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
        lost += QStringLiteral("\r\nNo. %1: \"Канал %2\": %3").arg(i + 1).arg(i).arg(kCharacters);
    EXPECT_EQ(saved.lost, lost + "\r\n... and 5 more\r\nHINT");

    services.resize(12);
    for (Service& s : services)
        s.name = "S";
    services.resize(42, services.back());
    const Saved limited = save(services, "tm260", TextLines::Encoding::Ansi);
    EXPECT_EQ(limited.lost, "The file could not hold 1 service(s) as they are:\r\n"
                            "No. 42: \"S\": not saved: the file holds 40 services at most");
    EXPECT_EQ(limited.bytes.count('\n'), 40);
}

// A file that holds every service as it is says nothing more; with admin mode the limits
// the services stay within are the raised ones.
TEST(SaveLosses, NothingLostNothingSaid)
{
    const std::vector<Service> plain = {{"Café", "http://s/é", "http://p/ÿ", true}, {"BBC", "u", "", false}};
    for (const char* format : {"velta", "tm210", "tm260", "m3u", "txt"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(save(plain, format, TextLines::Encoding::Ansi).lost, QString());
    }
    std::vector<Service> many = numberedServices(41);
    EXPECT_EQ(save(many, "tm210", TextLines::Encoding::Ansi, true).lost, QString());
    many[0].name = "Первый";
    EXPECT_EQ(save(many, "m3u").lost, QString()); // an export keeps every character
}

} // namespace
