/*
 * Composes the fixed texts that describe the program: a version line, a translated paragraph for
 * the window and an untranslated usage text for the command line.
 */
#include "AboutText.h"

#include <QCoreApplication>
#include <curl/curl.h>

QString versionLine()
{
    // The version is joined to the literal at compile time, so KIVORA_VERSION must be a string
    // literal macro.
    return QStringLiteral("kivora " KIVORA_VERSION);
}

QString aboutText()
{
    // One arg call with three values fills the markers in a single pass, so a percent sign inside
    // a version is not taken for a marker. qVersion and curl_version_info report the libraries
    // loaded at run time, which can differ from those built against.
    return QCoreApplication::translate(
               "AboutText", "Kivora %1. Free software under the GNU General Public License, version 3 or any "
                            "later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.\n"
                            "Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it "
                            "first plays.")
        .arg(QLatin1String(KIVORA_VERSION), QLatin1String(qVersion()),
             QLatin1String(curl_version_info(CURLVERSION_NOW)->version));
}

QString commandLineHelp()
{
    return QStringLiteral("Usage: kivora [--lang CODE] [FILE.uiptv]\n"
                          "\n"
                          "Edits the IPTV channel lists of set-top receivers in a window. A Velta list\n"
                          "(.uiptv, any letter case) named on the command line is opened at start; while\n"
                          "Kivora runs, a second start with a file hands the file to the running window.\n"
                          "\n"
                          "  --lang CODE  shows the window in another language than the system's:\n"
                          "               de, fr, es, ru, tr, ar, zh_CN, or en (also KIVORA_LANG)\n"
                          "  --help       prints this text\n"
                          "  --version    prints the version\n"
                          "\n"
                          "Hold Shift while Kivora starts to turn on admin mode. For work without\n"
                          "windows, see kivora-cli(1).\n");
}
