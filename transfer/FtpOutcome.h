#pragma once

#include <QtGlobal>

// How one retrieve or send ended.
struct FtpOutcome
{
    enum class Kind {
        Retrieved,    // the whole file arrived and replaced the local copy
        Sent,         // the new list replaced the receiver's; backedUp says whether one was there
        Refused,      // the server refused a command, or the network failed: see code
        ClientFailed, // the transfer could not start, or the local copy could not be written
        TooLarge,     // the remote file is larger than the request allows
        Incomplete,   // the transfer ended, but what arrived is not a whole Velta list
        WrongSize,    // the server holds another size than was sent (remoteSize, -1 untold)
        Cancelled,    // cancelled before it ended; never reported to the caller
    };
    Kind kind = Kind::Cancelled;
    // For Refused: the server's reply code (530, 550 ...) or else the system's error number.
    int code = 0;
    bool backedUp = false;
    qint64 remoteSize = -1;
};
