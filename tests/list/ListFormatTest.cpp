#include "ListFormat.h"

#include <gtest/gtest.h>

namespace {

const char* nameOf(const ListFormat* format)
{
    return format ? format->name : "none";
}

} // namespace

TEST(ListFormat, FromPathUsesTheLastExtensionOfTheFileName)
{
    EXPECT_STREQ(nameOf(ListFormats::forPath("/a/b.c/list.M3U")), "m3u");
    EXPECT_STREQ(nameOf(ListFormats::forPath("QB.uiptv")), "uiptv");
    EXPECT_STREQ(nameOf(ListFormats::forPath("x.cfg")), "cfg");
    EXPECT_STREQ(nameOf(ListFormats::forPath("x.txt")), "txt");
    EXPECT_STREQ(nameOf(ListFormats::forPath("/a.m3u/noext")), "none");
    EXPECT_STREQ(nameOf(ListFormats::forPath("x.doc")), "none");
}

// The table gives the open dialog's filter, the save menu and kivora-cli's names.
TEST(ListFormat, TheTableGivesEveryList)
{
    EXPECT_EQ(ListFormats::openFilter(),
              "Quobe Velta format|*.uiptv|M3u format|*.m3u|Quobe TM210 format|*.cfg|Text format|*.txt");
    QStringList menu;
    for (const ListFormat* f : ListFormats::saveable())
        menu << f->save.caption;
    EXPECT_EQ(menu, (QStringList{".Uiptv (Quobe Velta)", ".cfg (Quobe TM210)", ".cfg (Quobe TM260)"}));
    EXPECT_EQ(ListFormats::readExtensionsText(), ".uiptv, .m3u, .cfg and .txt");
    EXPECT_EQ(ListFormats::readNamesText("or"), "uiptv, m3u, cfg or txt");
    EXPECT_EQ(ListFormats::saveNamesText("or"), "velta, tm210 or tm260");
    EXPECT_STREQ(ListFormats::forSavePath("OUT.CFG")->saveName, "tm210");
    EXPECT_STREQ(ListFormats::forSavePath("x.uiptv")->saveName, "velta");
    EXPECT_EQ(ListFormats::forSavePath("x.m3u"), nullptr);
    EXPECT_STREQ(ListFormats::bySaveName("TM260")->saveName, "tm260");
    EXPECT_EQ(ListFormats::byName(QStringLiteral("tm260")), nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ListFormats::openIndex(ListFormats::openEntry(i)), i);
    EXPECT_STREQ(ListFormats::openEntry(0).name, "uiptv");
}
