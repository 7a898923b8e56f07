#pragma once

#include "FtpOutcome.h"

class FtpCancel;
struct FtpRequest;

// Retrieves the receiver's list over a connection of its own and replaces request.localFile
// only when the whole file has arrived. Blocks; run it on a worker thread. cancel ends it
// within about a second.
FtpOutcome retrieveFile(const FtpRequest& request, FtpCancel& cancel);
