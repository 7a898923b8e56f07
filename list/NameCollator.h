#pragma once

#include <QByteArrayView>
#include <vector>

struct UCollator;

// Collation keys of stored names in the user's locale order, any case, digit runs compared as
// numbers: two names compare as their keys do, byte by byte. A key is made once per name,
// so sorting costs byte compares instead of a collation per comparison. One collator serves
// one thread.
class NameCollator
{
public:
    NameCollator();
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    // Keys of a million names, back to back.
    using Keys = std::vector<char>;

    // Appends the key of the stored UTF-8 name to keys, ending in a zero byte that no key
    // holds before its end: ICU's key of the name case folded. ASCII names, most of a
    // playlist's, are folded byte by byte: through QString the window's sort of a million
    // names took 1.24x (Z-A) to 1.32x (A-Z) as long, medians of 15 paired runs of
    // bench_window PLAYLIST 5 Sort on gen_playlist m3u 1000000, two cores, 2026-12-19.
    void appendKey(QByteArrayView name, Keys& keys);

private:
    UCollator* m_collator = nullptr;
    std::vector<char16_t> m_units;
    std::vector<char> m_key; // ICU writes a key here, then it is appended to the keys
};
