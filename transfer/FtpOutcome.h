#pragma once

// How one retrieve ended.
struct FtpOutcome
{
    enum class Kind {
        Retrieved,    // the whole file arrived and replaced the local copy
        Refused,      // the server refused a command, or the network failed: see code
        ClientFailed, // the transfer could not start, or the local copy could not be written
        TooLarge,     // the remote file is larger than the request allows
        Incomplete,   // the transfer ended, but what arrived is not a whole Velta list
        Cancelled,    // cancelled before it ended; never reported to the caller
    };
    Kind kind = Kind::Cancelled;
    // For Refused: the server's reply code (530, 550 ...) or else the system's error number.
    int code = 0;
};
