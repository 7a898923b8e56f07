/*
 * Writes made-up playlists in three formats from one entry generator. Each call starts its own Lcg
 * from the same seed, and entry() draws names and URLs from it, so equal arguments give equal
 * bytes. m3u is m3uInBlocks with a block too large to fill, while txt and cfg pass a line format
 * to onePerLine.
 */
#include "PlaylistGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace PlaylistGenerator {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

constexpr std::array<std::string_view, 12> kWords = {"News",   "Sport",  "Movies", "Kids",
                                                     "Music",  "Docs",   "Cinema", "Action",
                                                     "Comedy", "Nature", "Travel", "Food"};
// UTF-8 names of several scripts, so decoding meets multi-byte sequences.
constexpr std::array<std::string_view, 8> kForeign = {"Télé Café",     "Первый канал", "ZDF Ümlaut",
                                                      "日本テレビ",    "Ελληνική TV",  "TRT Türk",
                                                      "Canal+ España", "Šport Ľudia"};
constexpr std::array<std::string_view, 6> kGroups = {"News", "Sport", "Movies",
                                                     "Kids", "Music", "Documentary"};

// A small linear congruential generator: fixed sequence, no library state.
class Lcg
{
public:
    uint32_t next()
    {
        // The product wraps at 64 bits by design. The shift keeps the top 31 bits, because the low
        // bits of such a generator repeat after short periods.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(m_state >> 33);
    }
    // n must not be 0.
    uint32_t below(uint32_t n) { return next() % n; }

private:
    uint64_t m_state = 0x4B49564FULL;
};

void append(QByteArray& out, std::string_view s)
{
    out.append(s.data(), qsizetype(s.size()));
}

struct Entry
{
    QByteArray name;
    QByteArray url;
    QByteArray logo;
    QByteArray id;
};

// Draws from the caller's generator, so one draw more or less here changes the entries that
// follow.
Entry entry(int i, Lcg& rng)
{
    Entry e;
    const QByteArray n = QByteArray::number(i);
    if (rng.below(10) == 0)
        e.name = QByteArray(kForeign[rng.below(kForeign.size())].data()) + ' ' + n;
    else
        e.name =
            QByteArray(kWords[rng.below(kWords.size())].data()) + ' ' + n + (rng.below(3) == 0 ? " HD" : "");
    e.id = "ch" + n + ".tv";
    e.url = "http://s" + QByteArray::number(rng.below(8)) + ".example.net:8080/live/user" +
            QByteArray::number(rng.below(1000)) + "/pass/" + n + ".ts";
    e.logo = "http://img.example.org/logo/" + n + ".png";
    return e;
}

QByteArray start(int lines, int bytesPerLine)
{
    QByteArray out;
    // Widened before multiplying: 30,000,000 lines of 80 bytes are 2,400,000,000, more than an int
    // holds. The 64 leaves room for the mark and the header.
    out.reserve(qsizetype(lines) * bytesPerLine + 64);
    append(out, kMark);
    return out;
}

// A list of one entry per line, as line() writes it.
template <class Line> QByteArray onePerLine(int lines, Line line)
{
    QByteArray out = start(lines, 80);
    Lcg rng;
    for (int i = 0; i < lines; ++i)
        out += line(entry(i, rng));
    return out;
}

} // namespace

void m3uInBlocks(int entries, int firstNumber, int groups, qsizetype blockBytes,
                 const std::function<void(const QByteArray&)>& write)
{
    // Reserves for the whole list or for one block, whichever is smaller: blocks of 1,000,000
    // bytes give 5,001 entries of 200.
    QByteArray out = start(int(std::min<qint64>(entries, blockBytes / 200 + 1)), 200);
    append(out, "#EXTM3U\n");
    Lcg rng;
    for (int i = firstNumber; i < firstNumber + entries; ++i) {
        const Entry e = entry(i, rng);
        out += "#EXTINF:-1 tvg-id=\"" + e.id + "\" tvg-name=\"" + e.name + "\" tvg-logo=\"" + e.logo +
               "\" group-title=\"";
        if (groups > 0)
            out += "Group " + QByteArray::number(rng.below(uint32_t(groups)));
        else
            append(out, kGroups[rng.below(kGroups.size())]);
        if (rng.below(50) == 0) append(out, ", Extra"); // a comma in a value moves the name's start
        out += "\"," + e.name + '\n';
        if (rng.below(40) == 0) append(out, rng.below(2) ? "\n" : "  \t\r\n");
        out += e.url + '\n';
        // Tested only after a whole entry, so no entry is split between blocks and a block may run
        // past blockBytes by part of one.
        if (out.size() >= blockBytes) {
            write(out);
            out.clear();
        }
    }
    // The last, partly filled block. With no entries it still holds the mark and the header.
    if (!out.isEmpty()) write(out);
}

QByteArray m3u(int entries, int firstNumber, int groups)
{
    QByteArray all;
    // The limit is never reached, so write is called once, with everything. The lambda relies on
    // that: it assigns, and a second block would replace the first.
    m3uInBlocks(entries, firstNumber, groups, std::numeric_limits<qsizetype>::max(),
                [&all](const QByteArray& block) { all = block; });
    return all;
}

QByteArray txt(int lines)
{
    return onePerLine(lines, [](const Entry& e) { return e.url + " # " + e.name + '\n'; });
}

QByteArray cfg(int lines)
{
    return onePerLine(lines, [](const Entry& e) {
        // Spaces separate the fields here, so the name gets underscores: "Movies 12 HD" becomes
        // "MOVIES_12_HD".
        return "I: " + e.url + ' ' + e.name.toUpper().replace(' ', '_') + "\r\n";
    });
}

} // namespace PlaylistGenerator
