#include "NameCollator.h"

#include "AsciiText.h"
#include "ListLog.h"
#include "StoredUtf8.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <unicode/ucol.h>

NameCollator::NameCollator()
{
    // The C locale collates by code point, numbers included: sort as the neutral locale does.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    const QByteArray id = locale.bcp47Name().toLatin1().replace('-', '_');
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(id.constData(), &status);
    if (U_FAILURE(status)) {
        qCInfo(lcList, "no collator for %s (ICU error %d): names sort by code point", id.constData(),
               int(status));
        m_collator = nullptr;
        return;
    }
    // As QCollator sets a case-insensitive numeric collator up: accents count, case does not.
    ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
}

NameCollator::~NameCollator()
{
    if (m_collator) ucol_close(m_collator);
}

void NameCollator::appendKey(QByteArrayView name, Keys& keys)
{
    // Folded first: "any case" follows Unicode's case folding, whatever the locale's weights say.
    QString folded;
    const char16_t* units;
    int32_t count;
    if (isAscii(name)) {
        m_units.resize(size_t(name.size()));
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char c = name[i];
            m_units[size_t(i)] = char16_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        units = m_units.data();
        count = int32_t(name.size());
    } else {
        folded = StoredUtf8::decode(name).toCaseFolded();
        units = reinterpret_cast<const char16_t*>(folded.utf16());
        count = int32_t(folded.size());
    }
    if (!m_collator) {
        const QByteArray bytes = QStringView(units, count).toUtf8();
        keys.insert(keys.end(), bytes.begin(), bytes.end());
        keys.push_back('\0');
        return;
    }
    // Room for most keys at the first try; ICU tells the size of a longer one.
    m_key.resize(std::max(m_key.size(), 16 + 3 * size_t(count)));
    int32_t size;
    while (size_t(size = ucol_getSortKey(m_collator, units, count, reinterpret_cast<uint8_t*>(m_key.data()),
                                         int32_t(m_key.size()))) > m_key.size())
        m_key.resize(size_t(size));
    keys.insert(keys.end(), m_key.begin(), m_key.begin() + size); // ICU's key ends in its zero byte
}
