/*
 * Builds count phrases by asking Qt for a translation and falling back to built-in English plurals
 * when none is installed.
 */
#include "ShownCount.h"

#include "CountText.h"

#include <QCoreApplication>
#include <QLocale>

namespace ShownCount {

namespace {

QString shown(const char* text, qsizetype n, const char* one, const char* many)
{
    const QString translated = QCoreApplication::translate("ShownCount", text, nullptr, int(n));
    // Without a translation the source comes back, "(s)" and all.
    const QString untranslated = QString::fromLatin1(text).replace(QLatin1String("%n"), QString::number(n));
    // With n = 3 and no translation both strings read "3 service(s)", so countText picks the noun;
    // a real translation differs and is returned as it stands.
    return translated == untranslated ? countText(n, one, many) : translated;
}

} // namespace

QString services(qsizetype n)
{
    return shown(QT_TRANSLATE_N_NOOP("ShownCount", "%n service(s)"), n, "service", "services");
}

QString links(qsizetype n)
{
    return shown(QT_TRANSLATE_N_NOOP("ShownCount", "%n link(s)"), n, "link", "links");
}

QString seconds(qsizetype n)
{
    return shown(QT_TRANSLATE_N_NOOP("ShownCount", "%n second(s)"), n, "second", "seconds");
}

QString thousands(qint64 n)
{
    // Built once and fixed to English, so the separators do not follow the user's locale.
    static const QLocale english(QLocale::English);
    return english.toString(n);
}

} // namespace ShownCount
