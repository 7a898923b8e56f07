#pragma once

#include "FtpOutcome.h"

#include <functional>

class FtpCancel;
struct FtpRequest;

// How long the log-out waits for QUIT's reply: the rest of its 2 s goes to closing the
// connection and ending the worker.
inline constexpr int kQuitReplyMs = 1500;

// Retrieves the receiver's list over a connection of its own and replaces request.localFile
// only when the whole file has arrived. ended gets the outcome as soon as the transfer is over
// (226 or an error), unless it was cancelled; the log-out follows, its reply awaited
// kQuitReplyMs at most. Blocks; run it on a worker thread. cancel ends it within about a second.
void retrieveFile(const FtpRequest& request, FtpCancel& cancel,
                  const std::function<void(const FtpOutcome&)>& ended);
