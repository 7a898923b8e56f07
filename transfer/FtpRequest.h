#pragma once

#include <QString>

// The receiver's list, in the root folder of its FTP server.
inline constexpr char kRemoteListName[] = "QB.uiptv";

// One retrieve of the receiver's list: where from, as whom, and where to.
struct FtpRequest
{
    QString host;
    QString port; // as the settings hold it: text
    QString user;
    QString password;
    bool passive = true;
    QString localFile; // replaced only once the whole file has arrived
    // No Velta list comes near this (10000 services are 21 MB); a bigger file is refused.
    qint64 maxBytes = 64 * 1024 * 1024;

    // Empty when the request can be started, otherwise why not, in the user's words.
    QString problem() const;
    // The port as a number, 0 when the text is not a whole number from 1 to 65535.
    int portNumber() const;
};
