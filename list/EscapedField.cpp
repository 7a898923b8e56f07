/*
 * Turns control characters into visible backslash escapes; both public functions share one routine
 * and differ only in whether line feeds and backslashes pass through unchanged.
 */
#include "EscapedField.h"

#include <algorithm>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// keepLines: LF stays and a backslash is not doubled.
QString escaped(const QString& text, bool keepLines)
{
    const auto needsEscape = [keepLines](QChar c) {
        return keepLines ? isControl(c.unicode()) && c != u'\n' : isControl(c.unicode()) || c == u'\\';
    };
    // Text with nothing to escape is returned as it is, with no new string built.
    if (std::none_of(text.cbegin(), text.cend(), needsEscape)) return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!needsEscape(c)) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        default:
            // Two hex digits are enough, as no control character lies above U+009F: U+001B becomes
            // \x1b and U+0007 becomes \x07.
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace

QString escapedField(const QString& text)
{
    return escaped(text, false);
}

QString escapedMessage(const QString& text)
{
    return escaped(text, true);
}
