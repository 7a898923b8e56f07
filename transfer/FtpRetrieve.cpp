/*
 * Downloads the receiver's list through a write callback into a temporary file, and renames that
 * over the local copy only after the checks pass. The callback and retrieveInto share a Sink,
 * which counts the bytes, keeps the header and records why a write was stopped. A return before
 * the commit leaves the local copy as it was, since QSaveFile discards what was not committed.
 */
#include "FtpRetrieve.h"

#include "FtpCancel.h"
#include "FtpConnection.h"
#include "FtpRequest.h"
#include "TransferLog.h"
#include "VeltaFile.h"

#include <QSaveFile>

#include <algorithm>

namespace {

struct Sink
{
    QSaveFile& file;
    qint64 maxBytes;
    qint64 written = 0;
    QByteArray head{}; // the first bytes, enough for the Velta header
    bool tooLarge = false;
    bool writeFailed = false;
};

// Returning fewer bytes than curl handed over makes it abort the transfer, so each failure sets
// its flag first to keep the cause.
size_t writeToFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* sink = static_cast<Sink*>(userdata);
    const qint64 n = qint64(size * count);
    // Tested before writing, so the file never grows past maxBytes: with a limit of 100 and 90
    // written, a chunk of 10 passes and one of 11 stops the transfer.
    if (sink->written + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    // A chunk can be shorter than the header, so the head is gathered over as many calls as it
    // takes.
    if (sink->head.size() < VeltaFile::HeaderSize)
        sink->head.append(data, std::min<qint64>(n, VeltaFile::HeaderSize - sink->head.size()));
    if (sink->file.write(data, n) != n) {
        sink->writeFailed = true;
        return 0;
    }
    sink->written += n;
    return size_t(n);
}

} // namespace

FtpOutcome retrieveInto(FtpConnection& connection, const FtpRequest& request, FtpCancel& cancel,
                        RetrieveCheck check)
{
    const auto cannotStart = [&] {
        qCInfo(lcTransfer) << "cannot set up the transfer from" << request.host;
        return FtpOutcome{FtpOutcome::Kind::ClientFailed};
    };
    if (!connection.isValid()) return cannotStart();
    // The temporary file sits beside the local copy, so the final rename cannot cross disks.
    QSaveFile file(request.localFile);
    if (!file.open(QIODevice::WriteOnly)) {
        qCInfo(lcTransfer) << "cannot write" << file.fileName() << ":" << file.errorString();
        return {FtpOutcome::Kind::ClientFailed};
    }
    // prepare() resets the handle, so the options below must be set after it.
    if (!connection.prepare(kRemoteListName)) return cannotStart();
    CURL* h = connection.handle();
    Sink sink{file, request.maxBytes};
    // No SIZE first: the transfer ends on the server's final reply, so a server that breaks
    // it off (426 ...) is reported with its own code. What arrived is judged by its content.
    curl_easy_setopt(h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = connection.perform();
    if (cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
    const auto failed = [&](FtpOutcome outcome, const char* cause) {
        qCInfo(lcTransfer).nospace() << "download from " << request.host << " failed: " << cause << " ("
                                     << connection.errorText(result) << "), " << sink.written
                                     << " bytes received";
        return outcome;
    };
    // Both flags are tested before result: the callback's abort also makes perform() fail, which
    // would otherwise be reported as Refused.
    if (sink.tooLarge) return failed({FtpOutcome::Kind::TooLarge}, "larger than a list can be");
    if (sink.writeFailed)
        return failed({FtpOutcome::Kind::ClientFailed}, file.errorString().toUtf8().constData());
    if (result != CURLE_OK)
        return failed({FtpOutcome::Kind::Refused, connection.failureCode(result)}, "refused");
    if (check == RetrieveCheck::WholeList && !VeltaFile::isWholeImage(sink.head, sink.written))
        return failed({FtpOutcome::Kind::Incomplete}, "not a whole Velta list");
    // False means that a cancel got in first or that the rename failed; asking the token again
    // tells them apart.
    if (!cancel.commit(file)) {
        if (cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
        return failed({FtpOutcome::Kind::ClientFailed}, file.errorString().toUtf8().constData());
    }
    return {FtpOutcome::Kind::Retrieved};
}

void retrieveFile(const FtpRequest& request, FtpCancel& cancel,
                  const std::function<void(const FtpOutcome&)>& ended)
{
    FtpConnection connection(request, cancel);
    const FtpOutcome outcome = retrieveInto(connection, request, cancel, RetrieveCheck::WholeList);
    if (outcome.kind != FtpOutcome::Kind::Cancelled) ended(outcome);
    connection.logOut();
}
