/*
 * Escapes text for one output field, returning it unchanged when nothing in it needs escaping.
 */
#include "EscapedField.h"

#include <algorithm>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString escapedField(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(),
                     [](QChar c) { return isControl(c.unicode()) || c == u'\\'; }))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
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
        // The backslash is doubled so that a typed \t and a real tab stay distinct in the output.
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        default:
            // Two hex digits are enough, as the highest control character is 0x9F; 0x1B becomes
            // \x1b.
            if (isControl(c.unicode()))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}
