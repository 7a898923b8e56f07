#pragma once

#include "LargePages.h"

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

struct UCollator;

// A collator's sort keys of ASCII names, written from a table instead of by ICU: a name
// costs a table lookup a character instead of a collation, and the bytes are the ones ICU
// would write, so they compare with ICU's keys of other names. The table is learned from
// the collator's keys of single characters and then checked against its keys of many probe
// names; where any differ (a locale that joins ASCII letters, weighs accents backwards,
// ...) there is no table and ICU writes every key.
class AsciiSortKeys
{
public:
    using Keys = std::vector<char, LargePages::Allocator<char>>;

    // The table of a collator set up as NameCollator sets its own up (any case, digit runs
    // as numbers, punctuation not ignored), learned once per locale; null where it would
    // differ from the collator.
    static const AsciiSortKeys* of(const UCollator* collator, const char* locale);

    // Appends the key of an ASCII name, case folded, ending in a zero byte. False, with
    // nothing appended, where a character of the name is not in the table.
    bool append(QByteArrayView name, Keys& keys) const;

private:
    explicit AsciiSortKeys(const UCollator* collator);
    bool matches(const UCollator* collator) const;

    bool m_learned = false;
    std::array<bool, 128> m_known{};        // the character's key is understood
    std::array<uint32_t, 128> m_primary{};  // its one primary weight; 0 for one ICU ignores
    std::array<bool, 256> m_compressible{}; // a lead byte written once for a run of weights
    uint32_t m_numericLead = 0;             // digit runs' lead weight; 0 when digits are letters
};
