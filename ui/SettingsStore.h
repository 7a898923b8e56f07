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

// Reads the five values in their fixed order; a missing value reads as empty text.
void readFtpSettings(QSettings& store, Global& global);

} // namespace SettingsStore
