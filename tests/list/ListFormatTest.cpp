#include "ListFormat.h"

#include <gtest/gtest.h>

TEST(ListFormat, FromPathUsesTheLastExtensionOfTheFileName)
{
    EXPECT_EQ(listFormatFromPath("/a/b.c/list.M3U"), ListFormat::M3u);
    EXPECT_EQ(listFormatFromPath("QB.uiptv"), ListFormat::Uiptv);
    EXPECT_EQ(listFormatFromPath("x.cfg"), ListFormat::Cfg);
    EXPECT_EQ(listFormatFromPath("x.txt"), ListFormat::Txt);
    EXPECT_EQ(listFormatFromPath("/a.m3u/noext"), std::nullopt);
    EXPECT_EQ(listFormatFromPath("x.doc"), std::nullopt);
}
