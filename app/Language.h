#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The language the windows speak. English, the texts of the sources, is what shows when no
// translation fits.
namespace Language {

// The language asked for: "--lang CODE" or "--lang=CODE" among the arguments (taken out of
// them, so they are not read as a file), else KIVORA_LANG, else empty for the system's.
// None when --lang has no code after it.
std::optional<QString> take(QStringList& arguments);

// Installs Kivora's translation for code (the system's locale when empty), Qt's own for the
// same language, and the layout direction of that language. Without a translation of Kivora
// nothing is installed and the layout stays left to right. Returns the language installed,
// empty for none. Needs the application object.
QString install(const QString& code);

// Where the built translations are: next to the program in its build folder, and in the
// installed tree alike (bin/../share/kivora/translations).
QString folder();

} // namespace Language
