#pragma once

#include <QString>
#include <optional>

// The four readable formats, in the order of the open dialog's filter (index 1 to 4).
enum class ListFormat { Uiptv = 1, M3u = 2, Cfg = 3, Txt = 4 };

// The three receiver formats a list is saved in.
enum class SaveFormat { Velta, Tm210, Tm260 };

// ".uiptv" -> Uiptv, ".m3u" -> M3u, ".cfg" -> Cfg, ".txt" -> Txt (case-insensitive).
std::optional<ListFormat> listFormatFromPath(const QString& path);
std::optional<ListFormat> listFormatFromName(const QString& name); // "uiptv", "m3u", "cfg", "txt"
std::optional<SaveFormat> saveFormatFromName(const QString& name); // "velta", "tm210", "tm260"
