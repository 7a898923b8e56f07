#pragma once

#include "VeltaFile.h"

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
    // The largest list a Velta header can announce; a bigger file is refused.
    qint64 maxBytes = VeltaFile::MaxFileSize;

    // Empty when the request can be started, otherwise why not, in the user's words.
    QString problem() const;
    // The port as a number, 0 when the text is not a whole number from 1 to 65535.
    int portNumber() const;
};
