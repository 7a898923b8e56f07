/*
 * Runs one kivora-cli command from its arguments to an exit status. parse() fills an Options and
 * reports usage errors before any input is read; runCommand() then reads the inputs in turn into
 * one ListDocument, drops duplicates if asked, and prints the list, checks its links or saves it.
 * runCli() wraps this: it turns a failed allocation into an error and overrules the status when
 * either stream could not be written. Results go to out and messages to err, so the output can be
 * piped without messages in it.
 */
#include "Cli.h"

#include "AtomicWrite.h"
#include "CliCheck.h"
#include "CliGroups.h"
#include "EscapedField.h"
#include "LatinNames.h"
#include "ListDocument.h"
#include "ListEdit.h"
#include "ListFormat.h"
#include "SaveLosses.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "StoredUtf8.h"
#include "StreamPrompts.h"
#include "UrlRead.h"

#include <QHash>
#include <QIODevice>
#include <QTextStream>
#include <algorithm>
#include <new>
#include <optional>

namespace {

// In runCommand() a format error only raises the status to 1 and the run goes on, while 2 ends the
// run at once, for a failed read or save as much as for wrong arguments.
constexpr int ExitOk = 0;
constexpr int ExitFormatError = 1;
constexpr int ExitUsage = 2;

// A box's text as one line, as a batch log wants it.
QString oneLine(const QString& boxText)
{
    // Joins CRLF pairs only; a lone LF stays. Text that also needs escaping goes through here
    // first, since escapedField() would turn the pairs into visible \r\n.
    return QString(boxText).replace(QLatin1String("\r\n"), QLatin1String(" "));
}

// The help text; %1 stands for the save formats' names, %2 for the read formats' names.
const char* const kUsage = R"usage(Usage:
  kivora-cli show [--count|--groups] [--format F] [--dedupe KEY] [GROUPS] FILE...
  kivora-cli convert [--format F] [--to FORMAT] [--admin] [--latin-names]
                     [--dedupe KEY] [GROUPS] FILE... -o OUT
  kivora-cli check [--format F] [--jobs N] [--timeout S] [--max-time S] FILE...
                   [--drop-dead|--drop-dead-all -o OUT [--to FORMAT]]
  kivora-cli --help
  kivora-cli --version

Reads the first FILE as Open does, then merges each further FILE into it as
Sync does (services with the same name are updated, the others added). A FILE
may be an http or https URL: its format is that of the extension of its path,
else an M3U playlist when what it sends begins with #EXTM3U. A URL is read
within 15 s to connect, 30 s without a byte and 5 redirects; a redirect from a
public host into the local network is not followed. Its user part and its
password=, pass= and token= values are printed masked, each as an ellipsis.

  show      prints the list as tab-separated lines on standard output:
            name, stream URL, picon URL, 0 or 1 (adult), in UTF-8.
            --count prints only the number of services.
            --groups prints one line per playlist group instead:
            group, tab, its count of services, in the order of the
            group's first service; "(no group)" counts those without.
  convert   saves the list to OUT for a receiver or a player.
            --to %1
                                     the format; without it the extension
                                     of OUT decides (.uiptv is Velta, .cfg
                                     TM210, .m3u and .m3u8 an M3U playlist,
                                     .txt a text list).
            --admin                  raises the export limits (admin mode).
            --latin-names            writes every name in Latin letters
                                     first, as the window's Latin names
                                     does: what Latin-1 cannot hold becomes
                                     ASCII (Pervyj kanal), the rest stays.
            A receiver's file that cannot hold some services as they are
            (characters its format cannot store, a name or URL cut, services
            past its limit) says so in one "warning: " line with the count,
            then one "warning: " line per service.
  check     probes every stream and picon URL of the list over http and
            https (a GET that stops after the first bytes; other schemes
            are left unchecked; a URL shared by several services is probed
            once) and prints one tab-separated line per service: row number
            (from 1), stream status, picon status, reason, name. A status is
            alive, dead, blocked or unchecked; a service without a picon URL
            has picon status none. A summary line, "info: streams: ...",
            goes to standard error.
            --jobs N        probes at once, at most 4 per host (default 32)
            --timeout S     seconds allowed for each URL (default 8)
            --max-time S    seconds allowed for the whole check (default
                            900); URLs not probed by then are unchecked,
                            "not reached in time"
            --drop-dead     saves the list without the services whose
                            stream is dead to OUT, as convert does (-o,
                            --to and --admin as for convert); never more
                            than half the list: past that, nothing is
                            written and the exit status is 2.
            --drop-dead-all the same, however many are dead.
            A probe that fails on this machine's side (no network or
            route, a resolver that does not answer, no descriptors or
            memory) leaves its URL unchecked; when most hosts fail so,
            the check stops with one error, writes nothing and exits 2.
            A 5xx answer is unchecked ("server error").

  --format %2
                               read every FILE in this format; without it
                               each file's extension decides. A text file
                               without a byte-order mark is read as UTF-8
                               when it is valid UTF-8 (always for m3u8),
                               else as Windows-1252.
  --dedupe name|url|both       (show, convert) drops every service whose name
                               (trimmed, any case), stream URL, or either,
                               equals an earlier service's, keeping the first
                               of each group; the count dropped goes to
                               standard error as an "info: " line.
  --group NAME                 (show, convert; GROUPS above stands for these
                               two) keeps only the
                               services of the groups named (a playlist's
                               group-title, else #EXTGRP:); repeatable.
  --drop-group NAME            (show, convert) drops the services of the group;
                               repeatable. Names match exactly, case included;
                               "(no group)" names the services without one.
                               Both apply to each FILE as it is read: a huge
                               playlist trimmed so takes only the memory of
                               what is kept.
  --                           ends the options: every argument after it is
                               a FILE, even one that begins with "-".

A field holding a tab, CR, LF, backslash or other control character is printed
with it escaped as \t, \r, \n, \\ or \xHH, so every line of show keeps four
fields and every line of check five. Arguments and file names in messages are
printed so too.

Every message the window would show in a box is printed on standard error as
"error: ", "warning: " or "info: " followed by its text; a message of several
lines has the prefix on each. An option that does nothing in its command is a
usage error.

Exit status: 0 every read reached its end without a format error;
1 a reader reported a format error, or a NUL byte ended a file before its end
(the output still holds what was read);
2 a usage error, a file that cannot be read or written, an OUT that is not a
regular file (a device, FIFO, socket or folder is left untouched), a check
stopped by a fault on this machine's side, a --drop-dead of more than half the
list, an input larger than any list of its format (a .uiptv above 138934208
bytes; a text list whose services would take more than an eighth of the
physical memory, at least 1 GiB, or past 64 MiB more than 7/4 of the text they
came from: a service costs 12 bytes besides its text, so lines shorter than 14
bytes would; a line longer than that memory bound is passed over, and one that
the file ends in fails), memory running out, an output that cannot be written,
or a closed standard output (for any command but convert, whose result is
OUT); nothing is written then.
A reader's error names the file and, in a text file, the line: FILE:LINE:.
Dead, blocked or unchecked links do not change the exit status.
)usage";

struct Options
{
    QString command;
    QStringList inputs;
    QString output;
    // Null unless --format is given; each file's extension, or for a URL possibly what it sends,
    // then decides.
    const ListFormat* format = nullptr;
    // Not null once parse() has accepted convert or --drop-dead: it comes from --to or from the
    // extension of OUT. runCommand() dereferences it for the save without a test.
    const ListFormat* to = nullptr;
    bool admin = false;
    bool latinNames = false;
    bool count = false;
    std::optional<DuplicateKey> dedupe;
    CheckOptions check;
    GroupOptions groups;
};

// Parses the arguments; returns an error text, empty when they are fine.
QString parse(const QStringList& args, Options& o)
{
    if (args.isEmpty()) return QStringLiteral("a command is required");
    // The command must come first: "--count show a.m3u" is refused because "--count" is taken for
    // the command.
    o.command = args.first();
    if (o.command != u"show" && o.command != u"convert" && o.command != u"check")
        return QStringLiteral("unknown command \"%1\"").arg(escapedField(o.command));
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (optionsEnded) {
            o.inputs << a;
            continue;
        }
        // Takes the next argument as the option's value and moves i onto it, so the loop's own
        // step passes over it; false when the option is the last argument. The value is taken
        // whatever it looks like: "-o --admin" names the output "--admin" and does not set admin.
        auto value = [&](QString& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        QString v;
        // Where an option belongs to some commands only, its condition tests the command too.
        // "show --latin-names" thus fails that branch, goes on down the chain and, claimed by
        // none, ends as an unknown option instead of being ignored.
        if (a == u"--") {
            optionsEnded = true; // what follows are FILEs, even those that begin with "-"
        } else if (a == u"--format") {
            // byName() gives null for a name it does not know, so the assignment is also the test;
            // a missing value gets the same message.
            if (!value(v) || !(o.format = ListFormats::byName(v)))
                return QStringLiteral("--format takes %1").arg(ListFormats::readNamesText("or"));
        } else if (a == u"--to" && o.command != u"show") {
            if (!value(v) || !(o.to = ListFormats::bySaveName(v)))
                return QStringLiteral("--to takes %1").arg(ListFormats::saveNamesText("or"));
        } else if (a == u"-o" && o.command != u"show") {
            // An empty name passes here but counts as no -o in the checks after the loop, so
            // convert then says it needs one.
            if (!value(o.output)) return QStringLiteral("-o takes a file name");
        } else if (a == u"--admin" && o.command != u"show") {
            o.admin = true;
        } else if (a == u"--latin-names" && o.command == u"convert") {
            o.latinNames = true;
        } else if (a == u"--count" && o.command == u"show") {
            o.count = true;
        } else if (a == u"--dedupe" && o.command != u"check") {
            static const QHash<QString, DuplicateKey> keys{{QStringLiteral("name"), DuplicateKey::Name},
                                                           {QStringLiteral("url"), DuplicateKey::Url},
                                                           {QStringLiteral("both"), DuplicateKey::Both}};
            if (!value(v) || !keys.contains(v)) return QStringLiteral("--dedupe takes name, url or both");
            o.dedupe = keys.value(v);
        } else if (takeGroupOption(o.command, args, i, o.groups, v)) {
            // For an option the helper has taken, v comes back holding an error text, or empty
            // when all was well. The same holds for takeCheckOption().
            if (!v.isEmpty()) return v;
        } else if (o.command == u"check" && takeCheckOption(args, i, o.check, v)) {
            if (!v.isEmpty()) return v;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return QStringLiteral("unknown option \"%1\"").arg(escapedField(a));
        } else {
            // A lone "-" ends up here as well, as the name of an input.
            o.inputs << a;
        }
    }
    // Rules that involve several arguments wait until all are read, because their order is free:
    // -o may stand before the --drop-dead that permits it.
    if (o.inputs.isEmpty()) return QStringLiteral("at least one FILE is required");
    if (o.count && o.groups.list) return QStringLiteral("show takes --count or --groups, not both");
    if (o.command == u"check" && !o.check.dropDead) {
        if (!o.output.isEmpty()) return QStringLiteral("check writes OUT only with --drop-dead");
        // Taken silently, they would look as if they had done something.
        if (o.to) return QStringLiteral("check takes --to only with --drop-dead");
        if (o.admin) return QStringLiteral("check takes --admin only with --drop-dead");
    }
    if (o.command == u"convert" || o.check.dropDead) {
        if (o.output.isEmpty())
            return QStringLiteral("%1 needs -o OUT")
                .arg(o.check.dropDead ? QStringLiteral("--drop-dead") : o.command);
        // Without --to the extension of OUT decides: "-o list.m3u" gives an M3U playlist. The
        // format found is kept in o.to, so the save needs no second lookup.
        if (!o.to && !(o.to = ListFormats::forSavePath(o.output)))
            return QStringLiteral("cannot tell the format of \"%1\": give --to").arg(escapedField(o.output));
    }
    // A URL's format may come from what it sends.
    for (const QString& in : o.inputs)
        if (!o.format && !UrlRead::isHttpUrl(in) && !ListFormats::forPath(in))
            return QStringLiteral("cannot tell the format of \"%1\": give --format").arg(escapedField(in));
    return {};
}

// From the stored UTF-8 a piece at a time, so a field of hundreds of MiB is never held
// again as a whole QString, escaped and encoded.
void printField(QByteArrayView stored, QTextStream& out)
{
    constexpr qsizetype kPiece = 64 * 1024;
    while (!stored.isEmpty()) {
        qsizetype n = std::min(kPiece, stored.size());
        // UTF-8 continuation bytes have the form 10xxxxxx, so the piece grows until the next byte
        // begins a character. A three-byte character starting at byte 65535 moves n from 65536 to
        // 65538. As n never shrinks, the outer loop always advances.
        while (n < stored.size() && (static_cast<unsigned char>(stored[n]) & 0xC0) == 0x80)
            ++n; // a character is never cut
        out << escapedField(StoredUtf8::decode(stored.first(n)));
        stored = stored.sliced(n);
    }
}

void printList(const ServiceList& list, QTextStream& out)
{
    for (int row = 0; row < list.RowCount(); ++row) {
        const ServiceTexts s = list.texts(row);
        for (QByteArrayView field : {s.name, s.url, s.picon}) {
            // An empty field prints nothing but still gets its tab, so the columns stay in place:
            // a service without a picon has two tabs in a row before its 0 or 1.
            printField(field, out);
            out << '\t';
        }
        out << (s.adult ? '1' : '0') << '\n';
    }
}

void writeLatinNames(ServiceList& list)
{
    // Changes are gathered first and applied in one edit after the loop, so the list is not
    // altered while it is being read. rows and names run in parallel: names[i] belongs to rows[i].
    LatinNames latin;
    std::vector<int> rows;
    std::vector<QString> names;
    for (int row = 0; row < list.RowCount(); ++row) {
        const QString name = StoredUtf8::decode(list.texts(row).name);
        QString latinName = latin.of(name);
        // A name that is already as it should be is left out of the edit.
        if (latinName == name) continue;
        rows.push_back(row);
        names.push_back(std::move(latinName));
    }
    ListEdit(list).setServices(renamedServices(list, rows, names));
}

QString usage()
{
    // Both markers are filled in one pass, so a "%1" inside a format's name would not be replaced
    // in turn. Keep kUsage to ASCII: read as Latin-1, a UTF-8 character would come out as several.
    return QString::fromLatin1(kUsage).arg(ListFormats::saveNames().join(QLatin1Char('|')),
                                           ListFormats::readNames().join(QLatin1Char('|')));
}

// False when standard output could not take the lines (a full disk, a closed pipe, a
// file-size limit).
bool outputWritten(QTextStream& out)
{
    // QTextStream buffers, so a failed write may show only after the flush. A bad status stays
    // until it is reset, so a failure noticed after a check is still seen by the last test in
    // runCli().
    out.flush();
    return out.status() == QTextStream::Ok;
}

int runCommand(const QStringList& arguments, StandardOutput output, QTextStream& out, QTextStream& err);

} // namespace

// Every run ends here, so no output that failed is taken for success; a run whose messages
// could not be written fails too, though it has nowhere left to say so.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, StandardOutput output)
{
    AtomicWrite::ignoreFileSizeSignal();
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // Stands when runCommand() throws, since the assignment below is then never made.
    int status = ExitUsage;
    try {
        status = runCommand(arguments, output, out, err);
    } catch (const std::bad_alloc&) {
        // The document was a local of runCommand(), so unwinding has released the list before this
        // message is written.
        err << "error: Not enough memory to go on.\n";
    }
    // Tested before err is flushed, so that the message about out still goes with it.
    if (!outputWritten(out)) {
        // device() is null for a stream that writes to a QString; the reason is then left empty.
        const QString reason = out.device() ? out.device()->errorString() : QString();
        err << "error: cannot write the standard output. " << escapedField(reason) << '\n';
        status = ExitUsage;
    }
    err.flush();
    return err.status() == QTextStream::Ok ? status : ExitUsage;
}

namespace {

int runCommand(const QStringList& arguments, StandardOutput output, QTextStream& out, QTextStream& err)
{
    // A FILE after "--" may be called --help.
    const QStringList options = arguments.mid(0, arguments.indexOf(QStringLiteral("--")));
    // Without a "--", indexOf() gives -1 and mid() takes the whole list. Both options are looked
    // for at any place before the "--" and spare the arguments from parse(): "bogus --help" prints
    // the help and ends with 0.
    const bool help = options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"));
    const bool version = options.contains(QStringLiteral("--version"));
    Options o;
    if (!help && !version) {
        if (const QString problem = parse(arguments, o); !problem.isEmpty()) {
            err << "error: " << problem << "\n\n" << usage();
            return ExitUsage;
        }
    }
    // Nothing is read or probed for a result that cannot be seen; convert's result is OUT.
    if (output == StandardOutput::Closed && (help || version || o.command != u"convert")) {
        err << "error: standard output is closed\n";
        return ExitUsage;
    }
    // Tested before version, so giving both prints the help.
    if (help) {
        out << usage();
        return ExitOk;
    }
    if (version) {
        out << "kivora-cli " KIVORA_VERSION "\n";
        return ExitOk;
    }

    StreamPrompts prompts(err);
    ListDocument document(prompts);
    // Asked before anything is read, so an OUT that may not be written costs no download and no
    // probing. Show and a plain check have no output name and skip it.
    if (!o.output.isEmpty() && !document.mayWrite(o.output)) return ExitUsage;
    // A reference to the document's own list, not a copy: the duplicates dropped and names
    // rewritten through it are what save() writes.
    ServiceList& list = document.services();
    // Must precede the first read, because the filter acts on services as they are read and not on
    // a list already filled.
    document.setGroupFilter(o.groups.filter);
    int status = ExitOk;
    for (qsizetype i = 0; i < o.inputs.size(); ++i) {
        const QString& path = o.inputs[i];
        document.setMergeMode(i > 0); // the first file is opened, the others synced
        // forPath() is not null here: parse() has refused any input that is no URL when neither
        // --format nor its extension tells the format. A URL is passed o.format even when null,
        // leaving the choice to UrlRead.
        const ReadResult result =
            UrlRead::isHttpUrl(path)
                ? UrlRead().read(document, path, o.format)
                : document.readFile(path, o.format ? *o.format : *ListFormats::forPath(path));
        // A failed read gives up the whole run, even when earlier files were read well. Any other
        // incomplete result keeps what was read and goes on to the next file.
        if (result == ReadResult::Failed) return ExitUsage;
        if (result != ReadResult::Completed) status = ExitFormatError;
        // The lines quoted come from the file as they stand.
        if (!document.passedOverText().isEmpty())
            prompts.warning(escapedField(oneLine(document.passedOverText())));
        // Tested apart from result: a NUL byte raises the status to 1 even when the reader itself
        // reported a completed read.
        if (!document.nulText().isEmpty()) {
            prompts.warning(document.nulText());
            status = ExitFormatError;
        }
    }

    // Done once, after the last merge, so duplicates are found across files as well as within one.
    if (o.dedupe) {
        const StoredServices dropped = ListEdit(list).takeServices(duplicateRows(list, *o.dedupe));
        err << "info: duplicates dropped: " << dropped.size() << '\n';
        // Sends the line on its way before a long print or save begins.
        err.flush();
    }

    if (o.command == u"show") {
        // Counts what is left after the group filter and --dedupe, not what the files held.
        if (o.count)
            out << list.RowCount() << '\n';
        else if (o.groups.list)
            printGroups(list, out);
        else
            printList(list, out);
        return status;
    }

    if (o.command == u"check") {
        // With --drop-dead the dead services must be out of the list when checkList() returns,
        // since the save below writes it as it stands.
        const bool trusted = checkList(list, o.check, out, err, prompts);
        // No list is saved from a check whose verdicts did not reach their reader.
        if (!outputWritten(out) || !trusted) return ExitUsage;
        // A check with --drop-dead goes on from here to the same save as convert, with parse()
        // having made sure of an output and a format.
        if (!o.check.dropDead) return status;
    }

    // Comes after --dedupe, which therefore compared the original names: a Cyrillic name and its
    // Latin spelling do not count as duplicates, though both may be saved alike.
    if (o.latinNames) writeLatinNames(list);
    if (!document.save(o.output, *o.to, o.admin)) return ExitUsage;
    // Losses are asked for after the save they describe and are worded with the list, so nothing
    // may change the list between the save and the end of these warnings.
    if (!document.lossText().isEmpty()) prompts.warning(oneLine(document.lossText()));
    const QString lost = SaveLossesText::of(
        document.losses(), list, QStringLiteral("--latin-names writes the names in Latin letters."));
    if (!lost.isEmpty()) prompts.warning(lost);
    // Losses are warnings only: the status is still that of the reads, 0 when each was complete.
    return status;
}

} // namespace
