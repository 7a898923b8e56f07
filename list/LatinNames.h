#pragma once

#include <QString>
#include <memory>

// Names in letters a receiver shows: each run of characters above U+00FF is transliterated
// by ICU, Any-Latin then Latin-ASCII ("Первый канал" gives "Pervyj kanal", "综合" gives
// "zonghe"); the characters of Latin-1 stay as they are ("Café"). A character ICU has no
// letters for stays too. One object serves one thread.
class LatinNames
{
public:
    LatinNames();
    ~LatinNames();
    LatinNames(const LatinNames&) = delete;
    LatinNames& operator=(const LatinNames&) = delete;

    QString of(const QString& name);

private:
    struct Transliterator;
    std::unique_ptr<Transliterator> m_transliterator;
};
