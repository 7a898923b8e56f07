#include "LatinNames.h"

#include "ListLog.h"

#include <algorithm>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

struct LatinNames::Transliterator
{
    std::unique_ptr<icu::Transliterator> any;
};

namespace {

// Runs of one kind are transliterated together: Latin-1 stays, spaces beyond it (U+3000)
// stand alone, and everything else forms words.
enum class Kind { Latin1, Space, Word };

Kind kindOf(UChar c)
{
    if (c <= 0xFF) return Kind::Latin1;
    return u_isUWhiteSpace(c) ? Kind::Space : Kind::Word;
}

} // namespace

LatinNames::LatinNames() : m_transliterator(std::make_unique<Transliterator>())
{
    UErrorCode status = U_ZERO_ERROR;
    // Latin-ASCII runs over the run's Latin only: what Any-Latin makes of 综合 ("zōng hé")
    // loses its marks, while an é the name had before stays.
    m_transliterator->any.reset(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    if (U_FAILURE(status)) {
        qCWarning(lcList, "no Any-Latin transliteration (ICU error %d): names stay as they are", int(status));
        m_transliterator->any.reset();
    }
}

LatinNames::~LatinNames() = default;

QString LatinNames::of(const QString& name)
{
    icu::Transliterator* any = m_transliterator->any.get();
    const auto beyondLatin1 = [](QChar c) { return c.unicode() > 0xFF; };
    if (!any || std::none_of(name.begin(), name.end(), beyondLatin1)) return name;
    const icu::UnicodeString text(reinterpret_cast<const UChar*>(name.utf16()), int32_t(name.size()));
    icu::UnicodeString out;
    for (int32_t start = 0; start < text.length();) {
        const Kind kind = kindOf(text.charAt(start));
        int32_t end = start + 1;
        while (end < text.length() && kindOf(text.charAt(end)) == kind)
            ++end;
        icu::UnicodeString run = text.tempSubString(start, end - start);
        if (kind != Kind::Latin1) any->transliterate(run);
        // Han-Latin spaces the syllables of a word ("zong he"); the name had no space there.
        if (kind == Kind::Word) run.findAndReplace(u" ", u"");
        out += run;
        start = end;
    }
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}
