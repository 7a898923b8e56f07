#pragma once

#include <QByteArray>

#include <curl/curl.h>

#include <memory>

class FtpCancel;
struct FtpRequest;

// One control connection to the receiver's FTP server, set up the same way for every request
// made over it: plain RFC 959 (PASV, or PORT on a port the system chooses), IPv4, no proxy,
// the login of the request, and cancel checked all along. The first request opens a new
// connection; the later ones reuse it while it lasts.
class FtpConnection
{
public:
    FtpConnection(const FtpRequest& request, FtpCancel& cancel);
    ~FtpConnection();
    FtpConnection(const FtpConnection&) = delete;
    FtpConnection& operator=(const FtpConnection&) = delete;

    // False when the client could not be set up at all.
    bool isValid() const { return bool(m_curl); }

    // Clears what the last request set and aims the next one at fileName in the root folder
    // (the folder itself when fileName is empty). False when that is no URL.
    bool prepare(const QByteArray& fileName);
    CURL* handle() const { return m_curl.get(); }
    CURLcode perform();

    // The server's reply code when it refused a command or ended a transfer with an error
    // reply (426, 451, 552 ...), otherwise the system's error number.
    int failureCode(CURLcode result) const;
    // The client's own words for the last failure. Never the URL or the options: they hold
    // the password.
    const char* errorText(CURLcode result) const;

    // Sends QUIT on the open connection and waits for the reply, kQuitReplyMs at most, then
    // shuts the connection: curl's own log-out, when the handle goes, would wait two minutes
    // for a server that never answers, and nothing could cut that wait short.
    void logOut();

private:
    const FtpRequest& m_request;
    FtpCancel& m_cancel;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> m_url; // outlives the handle that points to it
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_curl;
    QByteArray m_user, m_password;
    char m_error[CURL_ERROR_SIZE] = {};
    bool m_used = false;
};
