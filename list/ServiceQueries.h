#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <limits>
#include <vector>

class ServiceList;
class StoredServices;

// What makes a service a duplicate of an earlier one.
enum class DuplicateKey { Name, Url, Both };

// The order that sorts the list by name: row i of the sorted list is row order[i]. Names
// compare as the user's locale sorts them, any case, with digit runs compared as numbers
// ("Ch 2" before "Ch 10"); equal names keep their order. With within (list rows, ascending),
// only those rows are sorted: order holds them, in the order their names give. Once cancelled
// is set, the sort ends early with nothing to use.
std::vector<int> nameSortOrder(const ServiceList& list, bool descending,
                               const std::vector<int>* within = nullptr,
                               const std::atomic<bool>* cancelled = nullptr);

// The rows, ascending, whose name (trimmed, any case) or stream URL equals an earlier row's.
// An empty name or URL matches nothing. With within (list rows, ascending), only those rows
// are compared, with each other. Once cancelled is set, the search ends early with nothing to
// use.
std::vector<int> duplicateRows(const ServiceList& list, DuplicateKey key,
                               const std::vector<int>* within = nullptr,
                               const std::atomic<bool>* cancelled = nullptr);

// The rows, ascending, whose name is a decoration around a word, as providers write fake
// entries that head their groups: "#### SPORTS ####", "---- NEWS ----", "★★ UK ★★". After
// trimming, the name begins and ends with the same run of three or more characters that are
// neither letters nor digits, the end's mirroring the beginning's, with a word between.
// With within (list rows, ascending), only those rows are tested. Once cancelled is set, the
// search ends early with nothing to use.
std::vector<int> headerRows(const ServiceList& list, const std::vector<int>* within = nullptr,
                            const std::atomic<bool>* cancelled = nullptr);

// The rows, ascending, whose name, stream URL or playlist group contains text, any case. Only the rows of
// within are tested when it is given: typing one more letter narrows the last answer. Of those
// (or of the list's rows) only the ones at positions [first, last) are tested, so a long search
// can hand out what it found a block at a time. Once cancelled is set, the search ends early
// with nothing to use. With group (UTF-8; empty: the services without one), only the rows of
// that playlist group match, and an empty text matches each of them.
std::vector<int> rowsContaining(const ServiceList& list, const QString& text,
                                const std::vector<int>* within = nullptr, size_t first = 0,
                                size_t last = std::numeric_limits<size_t>::max(),
                                const std::atomic<bool>* cancelled = nullptr,
                                const QByteArray* group = nullptr);

// The first row whose name begins with text, any case; -1 when none does, or once cancelled is
// set.
int firstRowBeginningWith(const ServiceList& list, const QString& text,
                          const std::atomic<bool>* cancelled = nullptr);

// The services of the rows as they would be with the names given (names[i] for rows[i]),
// only those whose name changes; before, when given, gets the same rows as they are.
StoredServices renamedServices(const ServiceList& list, const std::vector<int>& rows,
                               const std::vector<QString>& names, StoredServices* before = nullptr);
