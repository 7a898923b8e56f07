/*
 * Checks a transfer's settings before it starts and turns the port text into a number. problem()
 * goes through host, port and login in that order and returns the first fault as a message for the
 * user.
 */
#include "FtpRequest.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <memory>

namespace {

bool hasControlCharacter(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// The URL parser refuses a host text that would carry a path, a user or a port of its own.
bool isPlainHost(const QString& host)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    return url && curl_url_set(url.get(), CURLUPART_HOST, host.toUtf8().constData(), 0) == CURLUE_OK;
}

} // namespace

int FtpRequest::portNumber() const
{
    // Five digits at most keep value at 99999 or less, so the sum cannot overflow: "70000" gets
    // through the loop and fails the last test, while "00021" gives 21.
    if (port.isEmpty() || port.size() > 5) return 0;
    int value = 0;
    for (QChar c : port) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= 65535 ? value : 0;
}

QString FtpRequest::problem() const
{
    if (host.isEmpty())
        return QCoreApplication::translate("FtpRequest",
                                           "The FTP host is empty: enter the receiver's address in Options.");
    if (!isPlainHost(host))
        return QCoreApplication::translate(
                   "FtpRequest",
                   "The FTP host \"%1\" is not a host name or an address: correct it in Options.")
            .arg(host);
    if (portNumber() == 0)
        return QCoreApplication::translate(
                   "FtpRequest",
                   "The FTP port \"%1\" is not a whole number from 1 to 65535: correct it in Options.")
            .arg(port);
    // FTP commands are lines, so a line break inside the login would end the USER or PASS command
    // early.
    if (hasControlCharacter(user) || hasControlCharacter(password))
        return QCoreApplication::translate(
            "FtpRequest", "The FTP user name or password holds a line break or another control character: "
                          "correct it in Options.");
    return {};
}
