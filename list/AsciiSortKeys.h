#pragma once

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// NameCollator's sort keys of ASCII names, written from a table instead of by ICU: a name
// costs a table lookup a character instead of a collation, and the bytes are the ones ICU
// would write, so they compare with ICU's keys of other names. The table is learned from
// ICU's keys of single characters and then checked against its keys of many probe names;
// where any differ (a locale that joins ASCII letters, weighs accents backwards, ...) there
// is no table and ICU writes every key.
class AsciiSortKeys
{
public:
    using Keys = std::vector<char>;
    // Appends ICU's key of a name, as NameCollator makes it: case folded, digit runs as
    // numbers, punctuation not ignored.
    using IcuKey = std::function<void(QByteArrayView name, Keys& keys)>;

    // The table of the locale, learned from icuKey on the first call for it; null where it
    // would differ from ICU.
    static const AsciiSortKeys* of(const char* locale, const IcuKey& icuKey);

    // Appends the key of an ASCII name, ending in a zero byte. False, with nothing appended,
    // where a character of the name is not in the table.
    bool append(QByteArrayView name, Keys& keys) const;

private:
    explicit AsciiSortKeys(const IcuKey& icuKey);
    bool matches(const IcuKey& icuKey) const;

    bool m_learned = false;
    std::array<bool, 128> m_known{};        // the character's key is understood
    std::array<uint32_t, 128> m_primary{};  // its one primary weight; 0 for one ICU ignores
    std::array<bool, 256> m_compressible{}; // a lead byte written once for a run of weights
    uint32_t m_numericLead = 0;             // digit runs' lead weight
};
