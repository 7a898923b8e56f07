#pragma once

#include "LinkStatus.h"
#include "ProbeTarget.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QUrl;

// A cause on this machine's side that made a probe fail: never a verdict on the host.
enum class LocalFault {
    None,
    Resources,    // no descriptor or memory left
    NoRoute,      // no network or route to the host's address from here
    NoNameAnswer, // the resolver did not answer for the host's name
};

// How a probe's transfer ended, as the checker saw it.
struct TransferOutcome
{
    int curlCode = 0;    // a CURLcode
    long httpStatus = 0; // of the last response, after redirects
    long redirects = 0;
    bool connected = false; // a connection was made before it ended
    int osErrno = 0;
    qint64 bodyBytes = 0;
    QByteArray head;           // the first bytes of the body
    bool stoppedEarly = false; // the checker ended it once it had the bytes it needed
    bool headerTooLarge = false;
    bool redirectedIntoLocalNetwork = false; // from a public host: not followed
    // The last answer's headers were all there (a final status and the blank line after them).
    bool headersComplete = false;
    // It failed here, not at the host.
    LocalFault localFault = LocalFault::None;
    QString error; // curl's own words
};

// The verdict on a URL that needs no network: no URL, a scheme that cannot be probed, a malformed
// URL, a name under the reserved .invalid domain (which never resolves: nothing is sent for it).
std::optional<ProbeResult> verdictWithoutProbe(const QUrl& url);

ProbeResult verdictOfTransfer(ProbeKind kind, const TransferOutcome& outcome);

// The failure lies with the host itself (its name, its port, its silence before any connection),
// so every other URL on the same host and port would fail the same way.
bool failsForWholeHost(const TransferOutcome& outcome);

// The host took the connection and sent nothing back in time.
bool leftUnanswered(const TransferOutcome& outcome);

// The same for every URL of a silent host, however many probes it took to tell.
ProbeResult hostNotAnswering();
// For the URLs of a host that used up its share of the check's time.
ProbeResult hostTooSlow();
// For the URLs the check did not get to before its overall bound.
ProbeResult notReachedInTime();
// For a probe that could not run for want of descriptors or memory here.
ProbeResult localResourceLimit();
// For a probe with no network or route from here to its host.
ProbeResult networkUnreachable();
// For a probe whose host name this machine's resolver did not answer for.
ProbeResult nameLookupFailedHere();

// The system error means this process ran out of descriptors or memory.
bool isLocalResourceError(int error);

// The body begins with a PNG, JPEG, GIF or BMP signature.
bool isPicture(const QByteArray& head);
inline constexpr int kPictureSignatureBytes = 8;
