#include "ServiceQueries.h"

#include "AsciiText.h"
#include "NameCollator.h"
#include "ParallelParts.h"
#include "PlaylistExtras.h"
#include "ServiceList.h"
#include "StoredUtf8.h"
#include "Trim.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <QLatin1StringView>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool isQtSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the query is to end; looked at every few thousand rows of its loops.
bool isCancelled(const std::atomic<bool>* cancelled, size_t step = 0)
{
    return cancelled && step % 4096 == 0 && cancelled->load(std::memory_order_relaxed);
}

// The rows a query considers: those of within, or every row of the list; of them, those at
// positions [first, last).
class ConsideredRows
{
public:
    ConsideredRows(const ServiceList& list, const std::vector<int>* within, size_t first = 0,
                   size_t last = std::numeric_limits<size_t>::max())
        : m_within(within)
    {
        const size_t all = within ? within->size() : size_t(list.RowCount());
        m_first = std::min(first, all);
        m_count = std::min(last, all) - std::min(m_first, std::min(last, all));
    }
    size_t size() const { return m_count; }
    int operator[](size_t i) const { return m_within ? (*m_within)[m_first + i] : int(m_first + i); }

private:
    const std::vector<int>* m_within;
    size_t m_first = 0;
    size_t m_count = 0;
};

// Whether name begins with text, ignoring case, as QStringView::compare folds case.
bool beginsWith(QByteArrayView name, QStringView text, bool textIsAscii)
{
    const qsizetype k = text.size();
    if (textIsAscii) {
        // A UTF-8 name shorter than k bytes has fewer than k characters; ASCII folds only to ASCII.
        if (name.size() < k) return false;
        if (isAscii(name.first(k)))
            return QLatin1StringView(name.data(), k).compare(text, Qt::CaseInsensitive) == 0;
    }
    const QString decoded = StoredUtf8::decode(name);
    return decoded.size() >= k && QStringView(decoded).left(k).compare(text, Qt::CaseInsensitive) == 0;
}

// A row's collation key, its first 16 bytes held as two numbers so that most comparisons
// never leave the entry: keys pointed to alone, scattered over their blocks, made the window's
// sort of a million names 1.39x to 1.55x as slow (bench_window PLAYLIST 5 Sort on
// gen_playlist m3u 1000000, two cores, 2026-12-19).
struct SortEntry
{
    uint64_t head[2];
    const char* tail;
    uint32_t tailSize;
    int row;
};

uint64_t bigEndianHead(const char* bytes, size_t size)
{
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i)
        value = value << 8 | (i < size ? uint8_t(bytes[i]) : 0u);
    return value;
}

int compareKeys(const SortEntry& a, const SortEntry& b)
{
    for (int i = 0; i < 2; ++i)
        if (a.head[i] != b.head[i]) return a.head[i] < b.head[i] ? -1 : 1;
    const uint32_t common = std::min(a.tailSize, b.tailSize);
    if (const int c = common ? std::memcmp(a.tail, b.tail, common) : 0) return c;
    return a.tailSize == b.tailSize ? 0 : a.tailSize < b.tailSize ? -1 : 1;
}

// The name as duplicates compare it, trimmed as QString::trimmed does and case-folded, in
// UTF-8. ASCII names are folded byte by byte; other names go through Qt, whose folding may
// turn them into ASCII ones. Folding every name through Qt made the window's duplicate search
// on a million services 2.2x as slow (bench_window PLAYLIST 5 dup on gen_playlist m3u
// 1000000, two cores, 2026-12-19). The view lives until the next call.
class NameKey
{
public:
    QByteArrayView of(QByteArrayView name)
    {
        if (!isAscii(name)) {
            m_other = StoredUtf8::decode(name).trimmed().toCaseFolded().toUtf8();
            return m_other;
        }
        qsizetype first = 0, last = name.size();
        while (first < last && isQtSpace(name[first]))
            ++first;
        while (last > first && isQtSpace(name[last - 1]))
            --last;
        m_ascii.resize(size_t(last - first));
        for (qsizetype i = first; i < last; ++i) {
            const char c = name[i];
            m_ascii[size_t(i - first)] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        return QByteArrayView(m_ascii.data(), qsizetype(m_ascii.size()));
    }

private:
    std::string m_ascii;
    QByteArray m_other;
};

struct HashedRow
{
    size_t hash;
    int row;
};

// The rows, ascending, whose key equals an earlier row's, given each row's key hashed
// (rows ascending within each part). Rows are grouped by hash, and within a group the keys
// themselves decide, so a collision of hashes never makes a duplicate.
template <typename KeyOf>
void markRepeatedKeys(std::vector<std::vector<HashedRow>>& parts, KeyOf keyOf, std::vector<bool>& repeated)
{
    // Spread by the hash's top bits into buckets small enough to sort in the cache; rows
    // keep their ascending order within a bucket. One sort of all rows made the window's
    // duplicate search on a million services 1.5x as slow (bench_window PLAYLIST 5 dup on
    // gen_playlist m3u 1000000, two cores, 2026-12-19).
    constexpr int bucketBits = 16;
    const auto bucketOf = [](size_t hash) { return hash >> (8 * sizeof(size_t) - bucketBits); };
    std::vector<uint32_t> start((size_t(1) << bucketBits) + 1, 0);
    for (const std::vector<HashedRow>& part : parts)
        for (const HashedRow& h : part)
            ++start[bucketOf(h.hash) + 1];
    for (size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    std::vector<HashedRow> spread(start.back());
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (std::vector<HashedRow>& part : parts) {
        for (const HashedRow& h : part)
            spread[next[bucketOf(h.hash)]++] = h;
        std::vector<HashedRow>().swap(part);
    }
    const auto byHashThenRow = [](const HashedRow& a, const HashedRow& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.row < b.row;
    };
    for (size_t b = 0; b + 1 < start.size(); ++b)
        std::sort(spread.begin() + start[b], spread.begin() + start[b + 1], byHashThenRow);

    std::vector<int> firsts; // the first row of each distinct key within one hash
    for (size_t i = 0; i < spread.size();) {
        size_t end = i + 1;
        while (end < spread.size() && spread[end].hash == spread[i].hash)
            ++end;
        if (end - i > 1) {
            firsts.assign(1, spread[i].row);
            for (size_t j = i + 1; j < end; ++j) {
                const int row = spread[j].row;
                if (std::any_of(firsts.begin(), firsts.end(), [&](int first) { return keyOf(first, row); }))
                    repeated[size_t(row)] = true;
                else
                    firsts.push_back(row);
            }
        }
        i = end;
    }
}

} // namespace

std::vector<int> nameSortOrder(const ServiceList& list, bool descending, const std::vector<int>* within,
                               const std::atomic<bool>* cancelled)
{
    const ConsideredRows rows(list, within);
    std::vector<SortEntry> entries(rows.size());
    const size_t parts = partsFor(rows.size());
    std::vector<NameCollator::Keys> keys(parts); // one block of keys per part, which its entries view
    const auto before = [descending](const SortEntry& a, const SortEntry& b) {
        const int c = compareKeys(a, b);
        return c ? (descending ? c > 0 : c < 0) : a.row < b.row; // equal names keep their order
    };
    runParts(parts, [&](size_t part) {
        const auto [first, last] = partRange(rows.size(), part, parts);
        NameCollator collator;
        NameCollator::Keys& block = keys[part];
        block.reserve((last - first) * 20);
        std::vector<uint32_t> ends;
        ends.reserve(last - first);
        for (size_t i = first; i < last; ++i) {
            if (isCancelled(cancelled, i)) return;
            collator.appendKey(list.texts(rows[i]).name, block);
            ends.push_back(uint32_t(block.size()));
        }
        uint32_t begin = 0;
        for (size_t i = first; i < last; ++i) {
            const char* key = block.data() + begin;
            const size_t size = ends[i - first] - begin;
            SortEntry& e = entries[i];
            e.head[0] = bigEndianHead(key, size);
            e.head[1] = size > 8 ? bigEndianHead(key + 8, size - 8) : 0;
            e.tail = size > 16 ? key + 16 : nullptr;
            e.tailSize = size > 16 ? uint32_t(size - 16) : 0;
            e.row = rows[i];
            begin = ends[i - first];
        }
    });
    if (isCancelled(cancelled)) return {};
    // The keys take most of the time; sorting the parts on their cores and merging them saved
    // under a tenth of the window's sort.
    std::sort(entries.begin(), entries.end(), before);
    std::vector<int> order;
    order.reserve(entries.size());
    for (const SortEntry& e : entries)
        order.push_back(e.row);
    return order;
}

std::vector<int> duplicateRows(const ServiceList& list, DuplicateKey key, const std::vector<int>* within,
                               const std::atomic<bool>* cancelled)
{
    const bool byName = key != DuplicateKey::Url, byUrl = key != DuplicateKey::Name;
    const ConsideredRows rows(list, within);
    const size_t parts = partsFor(rows.size());
    std::vector<std::vector<HashedRow>> names(parts), urls(parts);
    runParts(parts, [&](size_t part) {
        const auto [first, last] = partRange(rows.size(), part, parts);
        NameKey nameKey;
        std::vector<HashedRow>& partNames = names[part];
        std::vector<HashedRow>& partUrls = urls[part];
        partNames.reserve(byName ? last - first : 0);
        partUrls.reserve(byUrl ? last - first : 0);
        // An empty name or URL matches nothing.
        for (size_t i = first; i < last; ++i) {
            if (isCancelled(cancelled, i)) return;
            const int row = rows[i];
            const ServiceTexts s = list.texts(row);
            if (byName) {
                const QByteArrayView name = nameKey.of(s.name);
                if (!name.isEmpty()) partNames.push_back({qHash(name), row});
            }
            if (byUrl && !s.url.isEmpty()) partUrls.push_back({qHash(s.url), row});
        }
    });
    if (isCancelled(cancelled)) return {};
    std::vector<bool> repeated(size_t(list.RowCount()), false);
    if (byName) {
        NameKey a, b;
        markRepeatedKeys(
            names, [&](int r, int s) { return a.of(list.texts(r).name) == b.of(list.texts(s).name); },
            repeated);
    }
    if (byUrl)
        markRepeatedKeys(
            urls, [&](int r, int s) { return list.texts(r).url == list.texts(s).url; }, repeated);
    std::vector<int> result;
    for (size_t r = 0; r < repeated.size(); ++r)
        if (repeated[r]) result.push_back(int(r));
    return result;
}

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Most names begin or end with a letter or a digit, which the bytes tell without decoding.
bool isDecoratedWord(QByteArrayView name)
{
    constexpr qsizetype kRun = 3;
    const QByteArrayView trimmed = trimmedView(name);
    if (trimmed.size() < 2 * kRun + 1 || isAsciiLetterOrDigit(trimmed.front()) ||
        isAsciiLetterOrDigit(trimmed.back()))
        return false;
    const auto text = StoredUtf8::decode(trimmed).toUcs4();
    const qsizetype n = text.size();
    qsizetype lead = 0;
    while (lead < n && !QChar::isLetterOrNumber(text[lead]))
        ++lead;
    if (lead < kRun || lead == n) return false;
    for (qsizetype i = 0; i < lead; ++i)
        if (text[n - 1 - i] != text[i]) return false;
    return QChar::isLetterOrNumber(text[n - 1 - lead]);
}

} // namespace

std::vector<int> headerRows(const ServiceList& list, const std::vector<int>* within,
                            const std::atomic<bool>* cancelled)
{
    const ConsideredRows rows(list, within);
    std::vector<int> result;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (isCancelled(cancelled, i)) return {};
        if (isDecoratedWord(list.texts(rows[i]).name)) result.push_back(rows[i]);
    }
    return result;
}

std::vector<int> rowsContaining(const ServiceList& list, const QString& text, const std::vector<int>* within,
                                size_t first, size_t last, const std::atomic<bool>* cancelled,
                                const QByteArray* group)
{
    const bool textIsAscii = isAscii(QStringView(text));
    const QByteArray latin1 = text.toLatin1();
    // ASCII against ASCII is compared in place: decoding every field made a filter keystroke
    // on a million services 2.2x as slow (bench_window PLAYLIST 5 Filter on gen_playlist m3u
    // 1000000, two cores, 2026-12-19).
    const auto fieldContains = [&text, textIsAscii, &latin1](QByteArrayView field) {
        if (textIsAscii && isAscii(field))
            return QLatin1StringView(field.data(), field.size())
                .contains(QLatin1StringView(latin1), Qt::CaseInsensitive);
        return StoredUtf8::decode(field).contains(text, Qt::CaseInsensitive);
    };
    const auto matches = [&list, &text, &fieldContains, group](int r, std::string& scratch) {
        const ServiceTexts s = list.texts(r);
        const auto groupOfRow = [&] {
            return s.extras.isEmpty() ? QByteArrayView() : PlaylistExtras::groupOf(s, scratch);
        };
        // Looked up once: for the group asked for, else only when name and URL do not match.
        const QByteArrayView rowGroup = group ? groupOfRow() : QByteArrayView();
        if (group && rowGroup != *group) return false;
        return text.isEmpty() || fieldContains(s.name) || fieldContains(s.url) ||
               fieldContains(group ? rowGroup : groupOfRow());
    };
    const ConsideredRows rows(list, within, first, last);
    const size_t parts = partsFor(rows.size());
    std::vector<std::vector<int>> found(parts);
    runParts(parts, [&](size_t part) {
        const auto [from, to] = partRange(rows.size(), part, parts);
        std::string scratch;
        for (size_t i = from; i < to; ++i) {
            if (isCancelled(cancelled, i)) return;
            if (matches(rows[i], scratch)) found[part].push_back(rows[i]);
        }
    });
    if (isCancelled(cancelled)) return {};
    std::vector<int> result = std::move(found[0]);
    for (size_t part = 1; part < parts; ++part)
        result.insert(result.end(), found[part].begin(), found[part].end());
    return result;
}

int firstRowBeginningWith(const ServiceList& list, const QString& text, const std::atomic<bool>* cancelled)
{
    const bool textIsAscii = isAscii(QStringView(text));
    const size_t rows = size_t(list.RowCount());
    const size_t parts = partsFor(rows);
    // Each part looks for the first in its range, and gives up past one an earlier part found.
    std::atomic<size_t> found = rows;
    runParts(parts, [&](size_t part) {
        const auto [from, to] = partRange(rows, part, parts);
        for (size_t r = from; r < to; ++r) {
            if (isCancelled(cancelled, r) || (r % 4096 == 0 && r > found.load(std::memory_order_relaxed)))
                return;
            if (beginsWith(list.texts(int(r)).name, text, textIsAscii)) {
                size_t earlier = found.load();
                while (r < earlier && !found.compare_exchange_weak(earlier, r)) {
                }
                return;
            }
        }
    });
    if (isCancelled(cancelled) || found == rows) return -1;
    return int(found.load());
}

StoredServices renamedServices(const ServiceList& list, const std::vector<int>& rows,
                               const std::vector<QString>& names, StoredServices* before)
{
    StoredServices after;
    for (size_t i = 0; i < rows.size(); ++i) {
        Service changed = list.at(rows[i]);
        if (changed.name == names[i]) continue;
        changed.name = names[i];
        if (before) before->add(rows[i], list.texts(rows[i]));
        after.add(rows[i], changed);
    }
    return after;
}
