#include "ServiceQueries.h"

#include "AsciiText.h"
#include "ServiceList.h"
#include "StoredUtf8.h"

#include <QByteArrayView>
#include <QCollator>
#include <QLatin1StringView>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {

bool isQtSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The name as duplicates compare it, trimmed as QString::trimmed does and case-folded, in
// UTF-8. ASCII names are folded byte by byte; other names go through Qt, whose folding may
// turn them into ASCII ones.
QByteArray nameKey(QByteArrayView name)
{
    if (!isAscii(name)) return StoredUtf8::decode(name).trimmed().toCaseFolded().toUtf8();
    qsizetype first = 0, last = name.size();
    while (first < last && isQtSpace(name[first]))
        ++first;
    while (last > first && isQtSpace(name[last - 1]))
        --last;
    QByteArray key = name.sliced(first, last - first).toByteArray();
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return key;
}

} // namespace

std::vector<int> nameSortOrder(const ServiceList& list, bool descending, const std::vector<int>* within)
{
    // The C locale collates by code point, numbers included: sort as the neutral locale does.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> rows = within ? *within : std::vector<int>(size_t(list.RowCount()));
    if (!within) std::iota(rows.begin(), rows.end(), 0);
    // A key per name, made once: comparing keys is a byte compare, far cheaper than collating.
    // The collator still orders case variants apart, so names are case-folded first.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (int r : rows)
        keys.push_back(collator.sortKey(StoredUtf8::decode(list.texts(r).name).toCaseFolded()));
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return descending ? c > 0 : c < 0;
    });
    for (int& place : order)
        place = rows[size_t(place)];
    return order;
}

std::vector<int> duplicateRows(const ServiceList& list, DuplicateKey key, const std::vector<int>* within)
{
    const bool byName = key != DuplicateKey::Url, byUrl = key != DuplicateKey::Name;
    const int n = within ? int(within->size()) : list.RowCount();
    // Views into the list's records: nothing changes the list while they are used.
    QSet<QByteArray> names;
    QSet<QByteArrayView> urls;
    names.reserve(byName ? n : 0);
    urls.reserve(byUrl ? n : 0);
    std::vector<int> rows;
    for (int i = 0; i < n; ++i) {
        const int r = within ? (*within)[size_t(i)] : i;
        const ServiceTexts s = list.texts(r);
        bool duplicate = false;
        if (byName) {
            const QByteArray name = nameKey(s.name);
            if (!name.isEmpty()) {
                const qsizetype before = names.size();
                names.insert(name);
                duplicate = names.size() == before;
            }
        }
        if (byUrl && !s.url.isEmpty()) {
            const qsizetype before = urls.size();
            urls.insert(s.url);
            duplicate = duplicate || urls.size() == before;
        }
        if (duplicate) rows.push_back(r);
    }
    return rows;
}

std::vector<int> rowsContaining(const ServiceList& list, const QString& text, const std::vector<int>* within)
{
    const bool textIsAscii = isAscii(QStringView(text));
    const QByteArray latin1 = text.toLatin1();
    const auto fieldContains = [&text, textIsAscii, &latin1](QByteArrayView field) {
        if (textIsAscii && isAscii(field))
            return QLatin1StringView(field.data(), field.size())
                .contains(QLatin1StringView(latin1), Qt::CaseInsensitive);
        return StoredUtf8::decode(field).contains(text, Qt::CaseInsensitive);
    };
    const auto matches = [&list, &fieldContains](int r) {
        const ServiceTexts s = list.texts(r);
        return fieldContains(s.name) || fieldContains(s.url);
    };
    std::vector<int> rows;
    if (within) {
        std::copy_if(within->begin(), within->end(), std::back_inserter(rows), matches);
        return rows;
    }
    for (int r = 0; r < list.RowCount(); ++r)
        if (matches(r)) rows.push_back(r);
    return rows;
}
