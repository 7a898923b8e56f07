/*
 * Takes the options of the check command and runs the check. Parsed options end up in a
 * CheckOptions, whose settings go to a LinkChecker; each probe result comes back through a
 * callback and is recorded, and the report, the counts and the dead rows are all read from those
 * records. The list is changed last, after every row is printed, so the row numbers on out are
 * those of the list as it was given.
 */
#include "CliCheck.h"

#include "CheckResults.h"
#include "CountText.h"
#include "EscapedField.h"
#include "LinkChecker.h"
#include "ListEdit.h"
#include "Prompts.h"
#include "ServiceList.h"

#include <QTextStream>

namespace {

constexpr int kMaxJobs = 1000;
constexpr double kMaxTimeoutSeconds = 3600;
// A week in seconds. As milliseconds that is 604,800,000, which still fits the int the value is
// converted to.
constexpr double kMaxCheckSeconds = 7 * 24 * 3600;

QString statusText(const std::optional<ProbeResult>& result)
{
    return result ? linkStatusName(result->status) : QStringLiteral("none");
}

// Only the picon's reason is labelled, so a stream reason A and a picon reason B give "A; picon:
// B", and a missing one leaves no stray separator.
QString reasonText(const std::optional<ProbeResult>& stream, const std::optional<ProbeResult>& picon)
{
    QStringList parts;
    if (stream && !stream->reason.isEmpty()) parts << stream->reason;
    if (picon && !picon->reason.isEmpty()) parts << QStringLiteral("picon: ") + picon->reason;
    return parts.join(QLatin1String("; "));
}

QString countsText(const StatusCounts& c)
{
    return QStringLiteral("%1 alive, %2 dead, %3 blocked, %4 unchecked")
        .arg(c.alive)
        .arg(c.dead)
        .arg(c.blocked)
        .arg(c.unchecked);
}

} // namespace

bool takeCheckOption(const QStringList& args, qsizetype& i, CheckOptions& options, QString& problem)
{
    const QString& a = args[i];
    if (a == u"--drop-dead" || a == u"--drop-dead-all") {
        options.dropDead = true;
        // Once --drop-dead-all was given, a later --drop-dead does not take it back.
        options.dropMostOfList = options.dropMostOfList || a == u"--drop-dead-all";
        return true;
    }
    if (a != u"--jobs" && a != u"--timeout" && a != u"--max-time") return false;
    bool ok = false;
    if (a == u"--jobs") {
        // With no value left, ok stays false and i does not move, so a missing value gets the same
        // message as a malformed one.
        const int jobs = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
        if (ok && jobs >= 1 && jobs <= kMaxJobs)
            options.settings.jobs = jobs;
        else
            problem = QStringLiteral("--jobs takes a whole number from 1 to %1").arg(kMaxJobs);
        return true;
    }
    const bool whole = a == u"--max-time";
    const double limit = whole ? kMaxCheckSeconds : kMaxTimeoutSeconds;
    const double seconds = i + 1 < args.size() ? args[++i].toDouble(&ok) : 0;
    // Fractions of a millisecond are cut off, so 0.0004 s would become 0; the floor makes it 1 ms.
    // 2.5 becomes 2500.
    if (ok && seconds > 0 && seconds <= limit)
        (whole ? options.settings.maxTimeMs : options.settings.timeoutMs) = std::max(1, int(seconds * 1000));
    else
        problem = QStringLiteral("%1 takes a number of seconds above 0, at most %2").arg(a).arg(limit);
    return true;
}

bool checkList(ServiceList& list, const CheckOptions& options, QTextStream& out, QTextStream& err,
               Prompts& prompts)
{
    const std::vector<ProbeTarget> targets = distinctTargets(list.services());
    CheckResults results;
    LinkChecker checker(options.settings);
    checker.run(targets, [&](int target, const ProbeResult& result) {
        results.record(targets[size_t(target)], result);
    });

    for (int row = 0; row < list.RowCount(); ++row) {
        const Service& s = list.at(row);
        const std::optional<ProbeResult> stream = results.stream(s), picon = results.picon(s);
        out << row + 1 << '\t' << statusText(stream) << '\t' << statusText(picon) << '\t'
            << escapedField(reasonText(stream, picon)) << '\t' << escapedField(s.name) << '\n';
    }
    // Flushed before the summary, so that the rows come first when both streams go to one
    // terminal.
    out.flush();
    err << "info: streams: " << countsText(results.streamCounts(list))
        << "; picons: " << countsText(results.piconCounts(list));
    QString refusal = checker.stopReason();
    const std::vector<int> dead = results.deadRows(list);
    // Doubling the count avoids rounding an odd size: of 5 services, 2 dead pass (4 > 5 is false)
    // and 3 are refused (6 > 5). Exactly half passes. A stop reason from the checker comes first
    // and skips this test.
    if (refusal.isEmpty() && options.dropDead && !options.dropMostOfList &&
        2 * dead.size() > size_t(list.RowCount()))
        refusal = QStringLiteral("--drop-dead would drop %1 of the %2 services, more than half the list; "
                                 "--drop-dead-all drops them all the same.")
                      .arg(dead.size())
                      .arg(list.RowCount());
    if (refusal.isEmpty() && options.dropDead) {
        const StoredServices dropped = ListEdit(list).takeServices(dead);
        err << "; dropped: " << countText(qsizetype(dropped.size()), "service", "services")
            << " with a dead stream";
    }
    // Ends the summary line whether or not the dropped part was added, so an error that follows
    // starts on its own line.
    err << '\n';
    err.flush();
    if (refusal.isEmpty()) return true;
    prompts.error(options.dropDead ? refusal + QStringLiteral(" Nothing was written.") : refusal);
    return false;
}
