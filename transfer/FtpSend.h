#pragma once

#include "FtpOutcome.h"

#include <QByteArray>

#include <functional>

class FtpCancel;
struct FtpRequest;

// The name the new list is stored under until it is whole and checked.
inline constexpr char kIncomingListName[] = "QB.uiptv.tmp";

// Puts image on the receiver as its list, so that no failure leaves it without one:
// 1. the receiver's list is retrieved into request.localFile, a backup (none when the root
//    folder holds no list yet), and the backups beside it beyond the newest five go;
// 2. image is stored as kIncomingListName;
// 3. its SIZE is checked;
// 4. it is renamed over the list (RNFR, RNTO).
// Any failure ends it there, the list untouched, and the stored file is deleted where the
// server lets it. ended then gets the outcome, unless cancelled; the log-out follows. Blocks;
// run it on a worker thread.
void sendFile(const FtpRequest& request, const QByteArray& image, FtpCancel& cancel,
              const std::function<void(const FtpOutcome&)>& ended);
