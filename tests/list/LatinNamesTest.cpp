/*
 * Passes names in several scripts through one LatinNames and compares the text that comes back,
 * including names that must come through unchanged, such as an empty one or one with a euro sign
 * and an emoji.
 */
#include "LatinNames.h"

#include <gtest/gtest.h>

namespace {

// What ICU's Any-Latin and Latin-ASCII make of names in several scripts, with Latin-1 kept.
TEST(LatinNames, RunsBeyondLatin1BecomeAscii)
{
    struct Case
    {
        const char* name;
        const char* latin;
    };
    // The choice falls on each character, not on the whole name: in the name that becomes CT1, the
    // first letter lies beyond U+00FF and loses its caron, while the accented letters after it are
    // within Latin-1 and stay.
    const Case cases[] = {
        {"\u041f\u0435\u0440\u0432\u044b\u0439 \u043a\u0430\u043d\u0430\u043b", "Pervyj kanal"},
        {"CCTV-1\u7efc\u5408HD", "CCTV-1zongheHD"},
        {"\u041e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u0435", "Obnovlenie"},
        {"\u0420\u043e\u0441\u0441\u0438\u044f 1 HD", "Rossia 1 HD"},
        {"\u0642\u0646\u0627\u0629 \u0627\u0644\u062c\u0632\u064a\u0631\u0629", "qnat aljzyrt"},
        {"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ae TV", "Ellenike TV"},
        {"\u6771\u65b9\u885b\u8996", "dongfangweishi"},
        {"\u65e5\u672c\u3000\u30c6\u30ec\u30d3", "riben terebi"},
        {"\u010cT1 D\u00e9j\u00e0", "CT1 D\u00e9j\u00e0"},
        {"Caf\u00e9 \u00ab\u00d7\u00bb", "Caf\u00e9 \u00ab\u00d7\u00bb"},
        {"\u0422\u0435\u043b\u0435\u043a\u0430\u043d\u0430\u043b "
         "\u00ab\u0417\u0432\u0435\u0437\u0434\u0430\u00bb",
         "Telekanal \u00abZvezda\u00bb"},
        {"\u20ac TV \U0001F600", "\u20ac TV \U0001F600"},
        {"", ""},
    };
    // One object converts every name, so anything left over from one name would show in the next.
    LatinNames latin;
    for (const Case& c : cases)
        EXPECT_EQ(latin.of(QString::fromUtf8(c.name)).toStdString(), std::string(c.latin)) << c.name;
}

} // namespace
