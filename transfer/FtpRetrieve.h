#pragma once

#include "FtpOutcome.h"

#include <functional>

class FtpCancel;
class FtpConnection;
struct FtpRequest;

// How long the log-out waits for QUIT's reply: the rest of its 2 s goes to closing the
// connection and ending the worker.
inline constexpr int kQuitReplyMs = 1500;

// What a retrieved file must be before it replaces the local copy.
enum class RetrieveCheck {
    WholeList, // a whole Velta list
    AsStored,  // whatever the server holds, ended by its 226: a backup
};

// Retrieves the receiver's list over the connection into request.localFile, which it replaces
// only when the whole file has arrived and passes check.
FtpOutcome retrieveInto(FtpConnection& connection, const FtpRequest& request, FtpCancel& cancel,
                        RetrieveCheck check);

// Retrieves the receiver's list over a connection of its own and replaces request.localFile
// only when the whole file has arrived. ended gets the outcome as soon as the transfer is over
// (226 or an error), unless it was cancelled; the log-out follows, its reply awaited
// kQuitReplyMs at most. Blocks; run it on a worker thread. cancel ends it within about a second.
void retrieveFile(const FtpRequest& request, FtpCancel& cancel,
                  const std::function<void(const FtpOutcome&)>& ended);
