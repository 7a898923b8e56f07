#include "PlaylistExtras.h"

#include "AsciiText.h"
#include "ServiceRecord.h"
#include "Trim.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PlaylistExtras {
namespace {

// A byte below 0x20 that is none of these stands for itself; these do when escaped.
constexpr char kEscape = 0x01;
constexpr char kQuotedName = 0x02; // "NAME", the quotes included
constexpr unsigned char kFirstWord = 0x10;

// The words most playlists repeat on every entry; none begins another. Each is written as
// the byte kFirstWord + its place here.
constexpr std::array<std::string_view, 16> kWords = {
    " group-title=",  " tvg-logo=\"\"",   " tvg-name=", " tvg-id=",      " tvg-chno=",
    " catchup-days=", " catchup-source=", " catchup=",  " tvg-country=", " tvg-language=",
    " tvg-shift=",    " tvg-rec=",        "-1",         "#EXTGRP:",      "#EXTVLCOPT:",
    "#KODIPROP:"};
constexpr unsigned char kGroupWord = kFirstWord;
constexpr unsigned char kDurationWord = kFirstWord + 12;
constexpr unsigned char kGroupLine = kFirstWord + 13;

constexpr bool isCode(unsigned char c)
{
    return c == kEscape || c == kQuotedName || (c >= kFirstWord && c < kFirstWord + kWords.size());
}

static_assert(!isCode(BeforeEntry) && kWords[kDurationWord - kFirstWord] == "-1");

std::string_view view(QByteArrayView bytes)
{
    return {bytes.data(), size_t(bytes.size())};
}

// Where the words that begin with first differ most: the attributes after " tvg-".
constexpr size_t telling(char first)
{
    return first == ' ' ? 5 : first == '#' ? 4 : 1;
}

// Whether text holds word at at. Most words are 8 to 16 bytes long: two overlapping words of
// eight bytes compare them whole.
bool startsAt(std::string_view text, size_t at, std::string_view word)
{
    const size_t n = word.size();
    if (text.size() - at < n) return false;
    const char* p = text.data() + at;
    if (n < 8) return std::memcmp(p, word.data(), n) == 0;
    std::uint64_t a, b, c, d;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, word.data(), 8);
    std::memcpy(&c, p + n - 8, 8);
    std::memcpy(&d, word.data() + n - 8, 8);
    return a == b && c == d;
}

bool quotedNameAt(std::string_view text, size_t at, std::string_view name)
{
    return !name.empty() && text.size() - at >= name.size() + 2 && text[at] == '"' &&
           text.compare(at + 1, name.size(), name) == 0 && text[at + 1 + name.size()] == '"';
}

// The plain bytes of compact ones, up to the end or a line break, appended to out; returns
// where it stopped.
size_t expandUntilBreak(std::string_view stored, size_t at, std::string_view name, std::string& out)
{
    size_t run = at;
    for (; at < stored.size() && stored[at] != '\n'; ++at) {
        const auto c = static_cast<unsigned char>(stored[at]);
        if (!isCode(c)) continue;
        out.append(stored.data() + run, at - run);
        if (c == kEscape) {
            if (at + 1 < stored.size()) out += stored[++at];
        } else if (c == kQuotedName) {
            out += '"';
            out += name;
            out += '"';
        } else {
            out += kWords[c - kFirstWord];
        }
        run = at + 1;
    }
    out.append(stored.data() + run, std::min(at, stored.size()) - run);
    return at;
}

// The value after a group-title word: a quoted value, or the quoted name.
QByteArrayView quotedValue(std::string_view stored, size_t at, QByteArrayView name, std::string& scratch)
{
    if (at < stored.size() && stored[at] == kQuotedName) return name;
    if (at >= stored.size() || stored[at] != '"') return {};
    const size_t close = stored.find('"', at + 1);
    if (close == std::string_view::npos) return {};
    const std::string_view value = stored.substr(at + 1, close - at - 1);
    for (char c : value)
        if (isCode(static_cast<unsigned char>(c))) {
            scratch.clear();
            expandUntilBreak(value, 0, view(name), scratch);
            return QByteArrayView(scratch.data(), qsizetype(scratch.size()));
        }
    return QByteArrayView(value.data(), qsizetype(value.size()));
}

// Where an attribute written right after the duration (a blank, "-1", digits, a point)
// begins; "-1" is one code byte.
size_t afterDuration(std::string_view line)
{
    size_t at = 0;
    while (at < line.size() &&
           (line[at] == ' ' || line[at] == '-' || line[at] == '+' || line[at] == '.' ||
            (line[at] >= '0' && line[at] <= '9') || static_cast<unsigned char>(line[at]) == kDurationWord))
        ++at;
    return at;
}

// The value of the first group-title of a line; no value when it has none.
std::optional<QByteArrayView> groupTitleIn(std::string_view line, QByteArrayView name, std::string& scratch)
{
    constexpr std::string_view kGluedGroup = "group-title=";
    if (const size_t at = afterDuration(line); line.substr(at).starts_with(kGluedGroup))
        return quotedValue(line, at + kGluedGroup.size(), name, scratch);
    for (size_t at = 0; at < line.size(); ++at) {
        const auto c = static_cast<unsigned char>(line[at]);
        if (c >= 0x20) continue;
        if (c == kEscape) {
            ++at;
        } else if (c == kGroupWord) {
            return quotedValue(line, at + 1, name, scratch);
        }
    }
    return std::nullopt;
}

// The first code byte in [p, end), or end; sixteen bytes at a time where the processor compares
// so many. A playlist's own values rarely hold one, and every value passes here.
const char* nextCode(const char* p, const char* end)
{
    static_assert(kWords.size() == 16 && kFirstWord == 0x10, "the word codes are the bytes 0x10 to 0x1F");
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i words =
            _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xF0))), _mm_set1_epi8(0x10));
        const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(kEscape)),
                                            _mm_cmpeq_epi8(v, _mm_set1_epi8(kQuotedName)));
        if (const int found = _mm_movemask_epi8(_mm_or_si128(words, others)))
            return p + std::countr_zero(unsigned(found));
    }
#endif
    while (p < end && !isCode(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

size_t countCodes(std::string_view text)
{
    const char* const end = text.data() + text.size();
    size_t count = 0;
    for (const char* p = nextCode(text.data(), end); p < end; p = nextCode(p + 1, end))
        ++count;
    return count;
}

// The bytes as they are, but for code bytes, which are escaped (an own value rarely holds one).
char* copyEscaped(std::string_view text, char* to)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const char* code = nextCode(p, end);
        to = std::copy(p, code, to);
        if (code == end) return to;
        *to++ = kEscape;
        *to++ = *code;
        p = code + 1;
    }
}

// The closing quote of a value whose opening quote is at open, on the same line; npos without.
size_t closingQuote(std::string_view text, size_t open)
{
    const char* end = text.data() + text.size();
    const char* close = findAnyOf<'"', '\n'>(text.data() + open + 1, end);
    return close < end && *close == '"' ? size_t(close - text.data()) : std::string_view::npos;
}

} // namespace

void compact(QByteArrayView plain, QByteArrayView name, std::string& out)
{
    // The words that may start at a byte, by the byte that tells them apart best (its
    // place depends on the first byte); a quote may start the quoted name and a code byte
    // needs escaping. Runs of other bytes are copied whole.
    static constexpr auto kCandidates = [] {
        std::array<std::array<std::uint16_t, 256>, 256> table{};
        for (size_t word = 0; word < kWords.size(); ++word) {
            const std::string_view w = kWords[word];
            table[static_cast<unsigned char>(w[0])][static_cast<unsigned char>(w[telling(w[0])])] |=
                std::uint16_t(1u << word);
        }
        return table;
    }();
    static constexpr auto kMayStart = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[size_t(c)] = isCode(static_cast<unsigned char>(c));
        for (std::string_view word : kWords)
            table[static_cast<unsigned char>(word[0])] = true;
        table['"'] = true;
        table['\n'] = true;
        return table;
    }();
    const std::string_view text = view(plain);
    const std::string_view n = view(name);
    // Written through a pointer: only a code byte grows, by its escape.
    const size_t start = out.size();
    out.resize(start + text.size() + countCodes(text));
    char* to = out.data() + start;
    size_t run = 0;
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (!kMayStart[c]) {
            ++at;
            continue;
        }
        if (c == '\n') {
            to = std::copy(text.data() + run, text.data() + at, to);
            *to++ = '\n';
            run = ++at;
            continue;
        }
        size_t length = 0;
        char code = 0;
        if (c == '"') {
            // A quote after "=" opens a value: the name's is one byte, any other is copied whole.
            if (at > 0 && text[at - 1] == '=' && quotedNameAt(text, at, n)) {
                code = kQuotedName;
                length = n.size() + 2;
            } else if (const size_t close =
                           at > 0 && text[at - 1] == '=' ? closingQuote(text, at) : std::string_view::npos;
                       close != std::string_view::npos) {
                to = std::copy(text.data() + run, text.data() + at + 1, to);
                to = copyEscaped(text.substr(at + 1, close - at - 1), to);
                run = at = close;
                continue;
            }
        } else {
            const size_t tell = at + telling(char(c));
            const unsigned none = 0;
            for (unsigned words = tell < text.size() ? kCandidates[c][static_cast<unsigned char>(text[tell])]
                                                     : none;
                 words && !length; words &= words - 1) {
                const int word = std::countr_zero(words);
                if (startsAt(text, at, kWords[size_t(word)])) {
                    code = char(kFirstWord + word);
                    length = kWords[size_t(word)].size();
                }
            }
        }
        if (length == 0 && !isCode(c)) {
            ++at;
            continue;
        }
        to = std::copy(text.data() + run, text.data() + at, to);
        if (length == 0) {
            *to++ = kEscape;
            *to++ = char(c);
            length = 1;
        } else {
            *to++ = code;
        }
        at += length;
        run = at;
    }
    to = std::copy(text.data() + run, text.data() + text.size(), to);
    out.resize(size_t(to - out.data()));
}

void expand(QByteArrayView stored, QByteArrayView name, std::string& out)
{
    const std::string_view text = view(stored);
    for (size_t at = 0; at < text.size(); ++at) {
        at = expandUntilBreak(text, at, view(name), out);
        if (at < text.size()) out += '\n';
    }
}

qsizetype plainSize(QByteArrayView stored, QByteArrayView name)
{
    qsizetype size = 0;
    for (qsizetype at = 0; at < stored.size(); ++at) {
        const auto c = static_cast<unsigned char>(stored[at]);
        if (!isCode(c))
            ++size;
        else if (c == kEscape)
            size += at + 1 < stored.size() ? (++at, 1) : 0;
        else if (c == kQuotedName)
            size += name.size() + 2;
        else
            size += qsizetype(kWords[c - kFirstWord].size());
    }
    return size;
}

QByteArrayView groupOf(const ServiceTexts& service, std::string& scratch)
{
    const std::string_view stored = view(service.extras);
    const size_t firstBreak = std::min(stored.find('\n'), stored.size());
    if (const std::optional<QByteArrayView> title =
            groupTitleIn(stored.substr(0, firstBreak), service.name, scratch))
        return *title;
    for (size_t at = firstBreak; at + 1 < stored.size();
         at = std::min(stored.find('\n', at + 1), stored.size())) {
        if (static_cast<unsigned char>(stored[at + 1]) != kGroupLine) continue;
        scratch.clear();
        expandUntilBreak(stored, at + 1, view(service.name), scratch);
        return trimmedView(QByteArrayView(scratch).sliced(kWords[kGroupLine - kFirstWord].size()));
    }
    return {};
}

void appendBeforeEntry(QByteArrayView lines, std::string& plain)
{
    for (qsizetype at = 0; at < lines.size();) {
        const qsizetype lineBreak = lines.indexOf('\n', at);
        const qsizetype end = lineBreak < 0 ? lines.size() : lineBreak;
        plain += '\n';
        plain += BeforeEntry;
        plain.append(lines.data() + at, size_t(end - at));
        at = end + 1;
    }
}

qsizetype beforeEntryStart(QByteArrayView extras)
{
    const size_t at = view(extras).find(std::string_view("\n\x03", 2));
    return at == std::string_view::npos ? extras.size() : qsizetype(at);
}

void expandBeforeEntry(QByteArrayView stored, QByteArrayView name, std::string& out)
{
    const std::string_view text = view(stored);
    // Each line is a line break and the mark, then the line.
    for (size_t at = 0; at + 1 < text.size();) {
        at = expandUntilBreak(text, at + 2, view(name), out);
        out += '\n';
    }
}

} // namespace PlaylistExtras
