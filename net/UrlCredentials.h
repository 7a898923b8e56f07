#pragma once

#include <QString>
#include <QStringList>

// The credentials a provider's playlist URL carries: the user part (user:password@) and the
// values of the password=, pass= and token= query fields (any case). They never go into a
// log, and the user sees them masked.
namespace UrlCredentials {

// The URL as written, each credential replaced by "…": "http://…@host/get.php?username=u&password=…".
QString masked(const QString& url);
// Whether the URL holds any credential.
bool holdsAny(const QString& url);
// Whether it holds a credential that masked() has replaced.
bool holdsMasked(const QString& url);
// The text with every credential of the URL replaced by "…", as written and percent-decoded:
// for messages made by others (libcurl's) that might quote the URL.
QString scrubbed(const QString& text, const QString& url);

} // namespace UrlCredentials
