#pragma once

#include <QString>
#include <memory>

class QSettings;
class Prompts;
struct Global;

// Where the five FTP settings live: the current user's registry key Software\Kivora on
// Windows, an INI file in the user's configuration folder elsewhere.
namespace SettingsStore {

// Opens the store, creating it when missing.
std::unique_ptr<QSettings> open();

// Reads the five values in their fixed order; a missing value reads as empty text. FTP_PWD
// is there only when an earlier version wrote it: the password now lives in the credential
// store, and a clear-text value is used until the next save removes it.
void readFtpSettings(QSettings& store, Global& global);

// Writes one value, or removes it, and puts the store on disk at once; false when that failed.
bool writeValue(QSettings& store, const char* name, const QString& value);
bool removeValue(QSettings& store, const char* name);

} // namespace SettingsStore
