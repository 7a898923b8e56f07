#include "AsciiSortKeys.h"

#include <QByteArray>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// Bytes of ICU's key format.
constexpr uint8_t kLevelSeparator = 0x01;
constexpr uint8_t kRunEndsLower = 0x03;  // a compressed run of lead bytes, then a lower one
constexpr uint8_t kRunEndsHigher = 0xFF; // ... then a higher one
constexpr uint8_t kCommonSecondary = 0x05;
constexpr uint8_t kCommonSecondaryMiddle = 0x25;
constexpr size_t kCommonSecondaryRun = 0x21; // common accent weights one byte stands for

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes of a key before its first level separator: its primary weights.
QByteArray primaryBytes(const QByteArray& key)
{
    const qsizetype end = key.indexOf(char(kLevelSeparator));
    return end < 0 ? QByteArray() : key.left(end);
}

QByteArray keyOf(const AsciiSortKeys::IcuKey& icuKey, QByteArrayView text)
{
    AsciiSortKeys::Keys key;
    icuKey(text, key);
    return QByteArray(key.data(), qsizetype(key.size()));
}

// Writes the weights of one key: the primary weights as they come, with a run of lead bytes
// that compress written once, then the count of their common accent weights.
class KeyWriter
{
public:
    KeyWriter(AsciiSortKeys::Keys& keys, const std::array<bool, 256>& compressible)
        : m_keys(keys), m_compressible(compressible)
    {
    }

    void primary(uint32_t weight)
    {
        const uint8_t lead = uint8_t(weight >> 24);
        if (!m_compressible[lead] || lead != m_run >> 24) {
            if (m_run) put(weight < m_run ? kRunEndsLower : kRunEndsHigher);
            put(lead);
            m_run = m_compressible[lead] ? weight : 0;
        }
        for (int shift = 16; shift >= 0 && uint8_t(weight >> shift); shift -= 8)
            put(uint8_t(weight >> shift));
        ++m_weights;
    }

    void finish()
    {
        put(kLevelSeparator);
        if (m_weights) {
            size_t rest = m_weights - 1;
            for (; rest >= kCommonSecondaryRun; rest -= kCommonSecondaryRun)
                put(kCommonSecondaryMiddle);
            put(uint8_t(kCommonSecondary + rest));
        }
        put(0);
    }

private:
    void put(uint8_t byte) { m_keys.push_back(char(byte)); }

    AsciiSortKeys::Keys& m_keys;
    const std::array<bool, 256>& m_compressible;
    uint32_t m_run = 0; // the first weight of the lead byte being compressed; 0 for none
    size_t m_weights = 0;
};

// The weights of 1 to 254 digits, the first not a zero unless it is the only one: small
// numbers in one weight, larger ones as a count of digit pairs and then the pairs.
void segmentWeights(const char* digits, size_t length, uint32_t lead, KeyWriter& out)
{
    if (length <= 7) {
        uint32_t value = 0;
        for (size_t i = 0; i < length; ++i)
            value = value * 10 + uint32_t(digits[i] - '0');
        if (value < 74) return out.primary(lead | (2 + value) << 16);
        value -= 74;
        if (value < 40 * 254) return out.primary(lead | (76 + value / 254) << 16 | (2 + value % 254) << 8);
        value -= 40 * 254;
        if (value < 16 * 254 * 254)
            return out.primary(lead | (116 + value / (254 * 254)) << 16 | (2 + value / 254 % 254) << 8 |
                               (2 + value % 254));
    }
    const auto pairAt = [digits](size_t i) {
        return uint32_t(digits[i] - '0') * 10 + uint32_t(digits[i + 1] - '0');
    };
    uint32_t weight = lead | uint32_t(128 + (length + 1) / 2) << 16;
    while (digits[length - 1] == '0' && digits[length - 2] == '0') // trailing zero pairs say nothing more
        length -= 2;
    size_t pos = length % 2 ? 1 : 2;
    uint32_t pair = 11 + 2 * (length % 2 ? uint32_t(digits[0] - '0') : pairAt(0));
    int shift = 8;
    for (; pos < length; pos += 2) {
        if (shift == 0) {
            out.primary(weight | pair);
            weight = lead;
            shift = 16;
        } else {
            weight |= pair << shift;
            shift -= 8;
        }
        pair = 11 + 2 * pairAt(pos);
    }
    out.primary(weight | (pair - 1) << shift);
}

void numberWeights(const char* digits, size_t count, uint32_t lead, KeyWriter& out)
{
    size_t pos = 0;
    do {
        while (pos + 1 < count && digits[pos] == '0')
            ++pos;
        const size_t length = std::min<size_t>(count - pos, 254);
        segmentWeights(digits + pos, length, lead, out);
        pos += length;
    } while (pos < count);
}

// Names whose keys show each rule of the format: every character alone and beside every
// other, numbers at each change of their encoding, long runs of accent weights, and mixed
// names from a fixed sequence.
std::vector<QByteArray> probeNames()
{
    std::vector<QByteArray> names;
    for (int a = 0; a < 128; ++a)
        for (int b = -1; b < 128; ++b)
            names.push_back(b < 0 ? QByteArray(1, char(a)) : QByteArray(1, char(a)) + char(b));
    for (const char* number : {"0", "00", "007", "73", "74", "75", "10233", "10234", "1042489", "1042490",
                               "9999999", "10000000", "12345678", "123456789", "100000000", "10000001",
                               "1234567890123", "99999999999999999999999", "100000000000000000000000"})
        names.push_back(number);
    names.push_back(QByteArray(300, '7') + "x" + QByteArray(260, '1') + QByteArray(9, '0'));
    for (int n = 1; n <= 120; n += 7)
        names.push_back(QByteArray(n, 'a') + " " + QByteArray(n, '5'));
    uint64_t state = 0x4B49564FULL;
    for (int i = 0; i < 3000; ++i) {
        QByteArray name;
        const int length = 1 + i % 40;
        for (int j = 0; j < length; ++j) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const uint32_t r = uint32_t(state >> 33);
            name += r % 3 == 0 ? char('0' + r / 3 % 10) : char(r / 3 % 128);
        }
        names.push_back(name);
    }
    return names;
}

} // namespace

const AsciiSortKeys* AsciiSortKeys::of(const char* locale, const IcuKey& icuKey)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<AsciiSortKeys>> tables; // null where none serves
    const std::lock_guard lock(mutex);
    const auto [it, added] = tables.try_emplace(locale);
    if (added) {
        auto table = std::unique_ptr<AsciiSortKeys>(new AsciiSortKeys(icuKey));
        if (table->m_learned && table->matches(icuKey)) it->second = std::move(table);
    }
    return it->second.get();
}

AsciiSortKeys::AsciiSortKeys(const IcuKey& icuKey)
{
    // Digit runs weigh as numbers: zero is the first weight after their lead byte.
    const QByteArray zero = primaryBytes(keyOf(icuKey, "0"));
    if (zero.size() != 2 || zero[1] != 2) return;
    m_numericLead = uint32_t(uint8_t(zero[0])) << 24;
    const QByteArray oneWeight(1, char(kCommonSecondary));
    // Capitals too: the keys fold case, so each learns its small letter's weight.
    for (int c = 0; c < 128; ++c) {
        if (isDigit(char(c))) continue;
        const QByteArray one(1, char(c));
        const QByteArray key = keyOf(icuKey, one);
        const QByteArray primary = primaryBytes(key);
        if (primary.isEmpty()) {
            // No weight at all, as for control characters; then the key is separator and end.
            m_known[size_t(c)] = key.size() == 2;
            continue;
        }
        // One weight of at most four bytes, with the common accent weight.
        if (primary.size() > 4 || key.mid(primary.size() + 1) != oneWeight + '\0') continue;
        uint32_t weight = 0;
        for (qsizetype i = 0; i < 4; ++i)
            weight |= uint32_t(i < primary.size() ? uint8_t(primary[i]) : 0) << (24 - 8 * i);
        // Twice in a row shows whether the lead byte is written once for both.
        const QByteArray twice = primaryBytes(keyOf(icuKey, one + one));
        const bool compressed = twice == primary + primary.mid(1);
        if (!compressed && twice != primary + primary) continue;
        m_compressible[size_t(weight >> 24)] = compressed;
        m_primary[size_t(c)] = weight;
        m_known[size_t(c)] = true;
    }
    m_learned = true;
}

bool AsciiSortKeys::matches(const IcuKey& icuKey) const
{
    Keys mine;
    for (const QByteArray& name : probeNames()) {
        mine.clear();
        if (!append(name, mine)) continue;
        const QByteArray icu = keyOf(icuKey, name);
        if (!std::equal(mine.begin(), mine.end(), icu.begin(), icu.end())) return false;
    }
    return true;
}

bool AsciiSortKeys::append(QByteArrayView name, Keys& keys) const
{
    const size_t start = keys.size();
    KeyWriter out(keys, m_compressible);
    for (qsizetype i = 0; i < name.size();) {
        const char c = name[i];
        if (isDigit(c)) {
            const qsizetype first = i;
            while (i < name.size() && isDigit(name[i]))
                ++i;
            numberWeights(name.data() + first, size_t(i - first), m_numericLead, out);
            continue;
        }
        if (uint8_t(c) >= 128 || !m_known[size_t(c)]) {
            keys.resize(start);
            return false;
        }
        if (m_primary[size_t(c)]) out.primary(m_primary[size_t(c)]);
        ++i;
    }
    out.finish();
    return true;
}
