/*
 * Looks up list formats by path, by name, by save name and by open dialog position, and checks the
 * texts built from the same table. Reading and saving have separate names: "cfg" is read, while
 * "tm210" and "tm260" are what a .cfg is saved as. The tests share no state and can run in any
 * order.
 */
#include "ListFormat.h"

#include <gtest/gtest.h>

namespace {

// Turns a null format into "none", so a path that matches nothing can be compared as a string like
// the others.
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
    EXPECT_STREQ(nameOf(ListFormats::forPath("x.M3U8")), "m3u8");
    // The dot belongs to the directory, so the file name has no extension and no format is found.
    EXPECT_STREQ(nameOf(ListFormats::forPath("/a.m3u/noext")), "none");
    EXPECT_STREQ(nameOf(ListFormats::forPath("x.doc")), "none");
}

// The table gives the open dialog's filter, the save menu and kivora-cli's names.
TEST(ListFormat, TheTableGivesEveryList)
{
    EXPECT_EQ(ListFormats::openFilter(), "Quobe Velta format|*.uiptv|M3u format|*.m3u;*.m3u8|Quobe TM210 "
                                         "format|*.cfg|Text format|*.txt");
    QStringList menu;
    // Five captions against six save names: m3u8 has no menu entry of its own.
    for (const ListFormat* f : ListFormats::saveMenu())
        menu << f->save.caption;
    EXPECT_EQ(menu, (QStringList{".Uiptv (Quobe Velta)", ".cfg (Quobe TM210)", ".cfg (Quobe TM260)",
                                 "M3U playlist", "Text list"}));
    EXPECT_EQ(ListFormats::readExtensionsText(), ".uiptv, .m3u, .m3u8, .cfg and .txt");
    EXPECT_EQ(ListFormats::readNamesText("or"), "uiptv, m3u, m3u8, cfg or txt");
    EXPECT_EQ(ListFormats::saveNamesText("or"), "velta, tm210, tm260, m3u, m3u8 or txt");
    // Both TM formats are saved as .cfg; the path alone gives tm210, so tm260 has to be asked for
    // by name.
    EXPECT_STREQ(ListFormats::forSavePath("OUT.CFG")->saveName, "tm210");
    EXPECT_STREQ(ListFormats::forSavePath("x.uiptv")->saveName, "velta");
    EXPECT_STREQ(ListFormats::forSavePath("x.m3u")->saveName, "m3u");
    EXPECT_EQ(ListFormats::forSavePath("x.m3u8")->writeFile, ListFormats::bySaveName("m3u8")->writeFile);
    EXPECT_STREQ(ListFormats::forSavePath("x.txt")->saveName, "txt");
    EXPECT_STREQ(ListFormats::bySaveName("TM260")->saveName, "tm260");
    EXPECT_EQ(ListFormats::byName(QStringLiteral("tm260")), nullptr);
    // Positions count from 1, as the filter's entries do. The path "x" has no extension, so
    // position 2 stays m3u and leads back to 2.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ListFormats::openIndex(ListFormats::openEntry(i, "x")), i);
    // Position 0 is no entry of the filter and falls back to the first format.
    EXPECT_STREQ(ListFormats::openEntry(0, "x").name, "uiptv");
}

// The M3u entry reads an .m3u8 file as .m3u8; otherwise the entry alone decides.
TEST(ListFormat, TheOpenEntryAndTheExtensionPickTheReader)
{
    EXPECT_STREQ(ListFormats::openEntry(2, "/a/list.m3u8").name, "m3u8");
    EXPECT_STREQ(ListFormats::openEntry(2, "/a/list.M3U").name, "m3u");
    EXPECT_STREQ(ListFormats::openEntry(2, "/a/list.txt").name, "m3u");
    EXPECT_STREQ(ListFormats::openEntry(4, "/a/list.m3u8").name, "txt");
    // m3u and m3u8 share the second entry, so the way back from m3u8 is 2 as well.
    EXPECT_EQ(ListFormats::openIndex(*ListFormats::byName("m3u8")), 2);
    EXPECT_TRUE(ListFormats::byName("m3u8")->unmarkedUtf8);
    EXPECT_FALSE(ListFormats::byName("m3u")->unmarkedUtf8);
}
