/*
 * Picks a language code from the arguments or the environment, and loads the translators that fit
 * a code into the application. A code from take() can go straight to install(), since an empty one
 * means the system's locale there.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

std::optional<QString> take(QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    QString code = qEnvironmentVariable("KIVORA_LANG");
    // Runs to the end, so the last --lang wins. After a removal i stays put, because the next
    // argument has moved into its place: --lang de a.txt leaves a.txt at that index.
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments[i] == option) {
            if (i + 1 == arguments.size()) return std::nullopt;
            code = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            code = arguments[i].mid(option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return code;
}

QString folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kivora/translations");
}

QString install(const QString& code)
{
    const QLocale asked = code.isEmpty() ? QLocale::system() : QLocale(code);
    auto* own = new QTranslator(QCoreApplication::instance());
    // load() tries each of the locale's languages in turn, de_AT falling back on de.
    if (!own->load(asked, QStringLiteral("kivora"), QStringLiteral("_"), folder())) {
        delete own;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Taken from the loaded file, not from the request, so that Qt's texts, the default locale and
    // the direction match it: asking for de_AT with only de present gives de.
    const QLocale spoken(own->language());
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Debian's qt6-translations-l10n; without it Qt's own buttons stay English.
    if (qt->load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QLocale::setDefault(spoken);
    QGuiApplication::setLayoutDirection(spoken.textDirection());
    return own->language();
}

} // namespace Language
