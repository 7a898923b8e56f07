#include "AtomicWrite.h"
#include "ChildProcess.h"
#include "FailingDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class AtomicWriteTest : public ::testing::Test
{
protected:
    QString writeEarlier()
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
        return f.fileName();
    }
    QByteArray onDisk() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString path = dir.filePath("list.uiptv");
    const QByteArray earlier = "the earlier file";
    const QByteArray bytes = QByteArray(20000, 'x');
};

TEST_F(AtomicWriteTest, ReplacesTheFileWhole)
{
    writeEarlier();
    EXPECT_EQ(AtomicWrite::replaceFile(path, bytes), std::nullopt);
    EXPECT_EQ(onDisk(), bytes);
    EXPECT_EQ(files(), QStringList{"list.uiptv"});
}

// A watched write stops where its watch says so (a Cancel), and the earlier file stays; a
// watch that lets it through sees every byte written.
TEST_F(AtomicWriteTest, AWatchThatStopsTheWriteLeavesTheEarlierFile)
{
    const QByteArray large(3 << 20, 'x'); // written in pieces
    for (qint64 stopAt : {qint64(0), qint64(1) << 20, qint64(-1)}) {
        writeEarlier();
        qint64 seen = 0;
        const auto watch = [&](qint64 written) {
            seen = written;
            return stopAt < 0 || written < stopAt;
        };
        const auto failure = AtomicWrite::replaceFile(
            path, [&large](QIODevice& file) { return AtomicWrite::writeAll(file, large); }, watch);
        EXPECT_EQ(failure.has_value(), stopAt >= 0) << stopAt;
        EXPECT_EQ(onDisk(), stopAt >= 0 ? earlier : large) << stopAt;
        EXPECT_EQ(seen, stopAt >= 0 ? stopAt : large.size() - (1 << 20)) << stopAt;
        EXPECT_EQ(files(), QStringList{"list.uiptv"}) << stopAt;
    }
}

TEST_F(AtomicWriteTest, ADeviceThatFailsAfterNBytesIsAFailure)
{
    for (qint64 capacity : {0, 1, 4096, 19999}) {
        FailingDevice device(capacity);
        EXPECT_FALSE(AtomicWrite::writeAll(device, bytes)) << capacity;
        EXPECT_EQ(device.written.size(), capacity);
    }
    FailingDevice roomy(20000);
    EXPECT_TRUE(AtomicWrite::writeAll(roomy, bytes));
}

// The file-size limit cuts the write short as a full disk would: the process lives on,
// the failure is reported, and the earlier file is untouched.
TEST_F(AtomicWriteTest, AFileSizeLimitLeavesTheEarlierFile)
{
    writeEarlier();
    const int status = inChild([&] {
        if (!limitFileSize(4096)) return 10;
        const std::optional<AtomicWrite::Failure> failure = AtomicWrite::replaceFile(path, bytes);
        return failure && failure->created && !failure->reason.isEmpty() ? 0 : 11;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(onDisk(), earlier);
    EXPECT_EQ(files(), QStringList{"list.uiptv"});
}

TEST_F(AtomicWriteTest, AReadOnlyFolderLeavesTheEarlierFile)
{
    writeEarlier();
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const int status = inChild([&] {
        if (!dropRoot()) return 10;
        const std::optional<AtomicWrite::Failure> failure = AtomicWrite::replaceFile(path, bytes);
        return failure && !failure->created ? 0 : 11;
    });
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(onDisk(), earlier);
}

TEST_F(AtomicWriteTest, AMissingFolderIsAFailureToCreate)
{
    const std::optional<AtomicWrite::Failure> failure =
        AtomicWrite::replaceFile(dir.filePath("no such folder/list.uiptv"), bytes);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->created);
}

} // namespace
