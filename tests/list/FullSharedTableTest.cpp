#include "ListDocument.h"
#include "ListFormat.h"
#include "PlaylistExtras.h"
#include "RecordingPrompts.h"
#include "ServiceRecord.h"
#include "SharedPieces.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Once the process's table of shared pieces is full, an entry keeps its attributes itself:
// they read, export and give the group as before.
TEST(FullSharedTable, EntriesKeepTheirAttributesThemselves)
{
    int filler = 0;
    const auto fill = [&filler](int count) {
        for (int i = 0; i < count && SharedPieces::indexOf("filler " + std::to_string(filler)) >= 0; ++i)
            ++filler;
    };
    // Shared before the table fills, and named by two bytes as the table's later pieces are:
    // those stay shared.
    fill(300);
    const QByteArray sharedEarly = "-1 tvg-id=\"a.tv\" tvg-name=\"A\" group-title=\"Early group\",";
    std::string early;
    PlaylistExtras::compact(sharedEarly, "A", early);
    EXPECT_LT(early.size(), 12u) << "its own value and two references";
    fill(SharedPieces::kCapacity);

    const QByteArray playlist = "#EXTM3U\n"
                                "#EXTINF:-1 tvg-id=\"b.tv\" tvg-name=\"B\" tvg-logo=\"http://l/b.png\" "
                                "group-title=\"Late group\" catchup=\"default\",B\n"
                                "#EXTGRP:Ignored\n"
                                "#EXTVLCOPT:http-user-agent=Player/1.0 (a long agent line)\n"
                                "http://s/b\n"
                                "#EXTINF:-1 tvg-id=\"a.tv\" tvg-name=\"A\" group-title=\"Early group\",A\n"
                                "http://s/a\n";
    QTemporaryDir dir;
    const QString in = dir.filePath("in.m3u");
    const QString out = dir.filePath("out.m3u");
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(playlist);
    file.close();
    RecordingPrompts prompts;
    ListDocument document(prompts);
    document.setMergeMode(false);
    ASSERT_EQ(document.readFile(in, *ListFormats::forPath(in)), ReadResult::Completed);
    EXPECT_EQ(document.services().group(0), "Late group");
    EXPECT_EQ(document.services().group(1), "Early group");
    ASSERT_TRUE(document.save(out, *ListFormats::bySaveName("m3u"), false));
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), playlist);

    std::string again;
    PlaylistExtras::compact(sharedEarly, "A", again);
    EXPECT_EQ(again, early) << "an entry compacts to the same bytes before and after the table filled";
}

} // namespace
