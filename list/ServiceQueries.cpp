#include "ServiceQueries.h"

#include "ServiceList.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <numeric>

std::vector<int> nameSortOrder(const ServiceList& list, bool descending)
{
    // The C locale collates by code point, numbers included: sort as the neutral locale does.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int n = list.RowCount();
    // A key per name, made once: comparing keys is a byte compare, far cheaper than collating.
    // The collator still orders case variants apart, so names are case-folded first.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        keys.push_back(collator.sortKey(list.at(r).name.toCaseFolded()));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return descending ? c > 0 : c < 0;
    });
    return order;
}

std::vector<int> duplicateRows(const ServiceList& list, DuplicateKey key)
{
    const bool byName = key != DuplicateKey::Url, byUrl = key != DuplicateKey::Name;
    const int n = list.RowCount();
    QSet<QString> names, urls;
    names.reserve(byName ? n : 0);
    urls.reserve(byUrl ? n : 0);
    std::vector<int> rows;
    for (int r = 0; r < n; ++r) {
        const Service& s = list.at(r);
        bool duplicate = false;
        if (byName) {
            const QString name = s.name.trimmed().toCaseFolded();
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
    const auto matches = [&list, &text](int r) {
        const Service& s = list.at(r);
        return s.name.contains(text, Qt::CaseInsensitive) || s.url.contains(text, Qt::CaseInsensitive);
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
