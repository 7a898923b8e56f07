/*
 * Checks kivora-cli from the outside: exit status, both output streams and the files it writes.
 * Most tests build input files in a temporary directory, call cli() and compare its result, while
 * tests that depend on closed descriptors or raw argument bytes start the real program through
 * cliProgram(). CliTextTest adds the same two services in each readable format. The expectations
 * share one scheme of exit statuses: 0 for success, 1 when a list was read with an error or cut
 * short, 2 for wrong usage or a file or stream that cannot be used. Many compare whole messages,
 * so a change of wording shows up here.
 */
#include "Cli.h"
#include "ChildProcess.h"
#include "CliRun.h"
#include "ListBuilders.h"
#include "M3uFile.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "VeltaFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty directory and
// file names can repeat between tests.
class CliTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Makes the input with the program's own Velta writer code, so these tests need no stored
    // sample files.
    QString writeVelta(const QString& name, std::initializer_list<Service> services)
    {
        ServiceList list;
        fillList(list, services);
        return writeBytes(name, veltaImage(list));
    }
    // Replaces a file of the same name and returns its full path. The bytes are complete for the
    // caller because the QFile closes, and so flushes, when the function returns.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    // Deletes the directory and what the test left in it when the fixture goes.
    QTemporaryDir dir;
};

// The columns are name, URL, picon and a 0 or 1 flag. An empty picon keeps its column, hence the
// two tabs in the second row. The report goes to the error stream, so the standard output holds
// nothing but rows.
TEST_F(CliTest, ShowPrintsTheListAsTsv)
{
    const QString a =
        writeVelta("a.uiptv", {{"One", "http://1", "http://p1", true}, {"Two", "http://2", "", false}});
    const CliRun r = cli({"show", a});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "One\thttp://1\thttp://p1\t1\nTwo\thttp://2\t\t0\n");
    EXPECT_EQ(r.err, "info: Service added   : 2\ninfo: Service updated : 0\n");
}

// Services are matched by name. "Two" is in both files, so it keeps its place and takes the URL,
// picon and flag of the second file, while "Three" is appended. The second report therefore counts
// one added and one updated.
TEST_F(CliTest, ConvertMergesFurtherFilesAsSyncDoes)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}, {"Two", "u2", "", false}});
    const QString b = writeVelta("b.uiptv", {{"Two", "new", "p", true}, {"Three", "u3", "", false}});
    const QString c = path("c.uiptv");
    const CliRun r = cli({"convert", a, b, "-o", c});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "info: Service added   : 2\ninfo: Service updated : 0\n"
                     "info: Service added   : 1\ninfo: Service updated : 1\n");
    EXPECT_EQ(cli({"show", c}).out, "One\tu1\t\t0\nTwo\tnew\tp\t1\nThree\tu3\t\t0\n");
}

TEST_F(CliTest, ConvertWithAdminRaisesTheLimit)
{
    ServiceList list;
    // One service more than the 2000 that the message names, the smallest list that goes over the
    // limit.
    fillNumbered(list, 2001);
    const QString big = writeBytes("big.uiptv", veltaImage(list, true));
    EXPECT_EQ(
        cli({"convert", big, "-o", path("n.uiptv")}).err.count("Some services where not saved (Max 2000)"),
        1);
    EXPECT_EQ(cli({"convert", big, "-o", path("x.bin"), "--to", "velta", "--admin"}).err.count("not saved"),
              0);
    // "x.bin" tells no format, so reading it back needs --format just as writing it needed --to.
    // The count shows that --admin let the last service through as well.
    EXPECT_EQ(cli({"show", "--count", path("x.bin"), "--format", "uiptv"}).out, "2001\n");
}

// Status 1 marks a list that could not be read properly, unlike status 2 for a run that was
// refused. The save still takes place, even though nothing could be read from this file.
TEST_F(CliTest, FormatErrorExitsOneAndStillWrites)
{
    const QString bad = writeBytes("bad.uiptv", "NOPE");
    const CliRun r = cli({"convert", bad, "-o", path("out.uiptv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("error: " + bad + ": This is not a valid file \n"));
    EXPECT_TRUE(QFile::exists(path("out.uiptv")));
}

// One command line that must be refused, with a label that tells the rows apart in a failure. The
// test of the group options uses it too.
struct UsageCase
{
    const char* label;
    QStringList args;
};

TEST_F(CliTest, UsageErrorsAndUnreadableFilesExitTwoAndWriteNothing)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}});
    // A name with a valid output format, so a row that names it would leave a file behind if its
    // mistake were noticed only after saving.
    const QString out = path("never.uiptv");
    // In the row "missing input" the first file is good and the second is not there: one bad input
    // is enough to keep the output from being written.
    const UsageCase cases[] = {
        {"no command", {}},
        {"unknown command", {"frob", a}},
        {"no input", {"show"}},
        {"no output", {"convert", a}},
        {"unknown output format", {"convert", a, "-o", path("x.doc")}},
        {"bad --to", {"convert", a, "-o", out, "--to", "tm999"}},
        {"bad --format", {"show", a, "--format", "xls"}},
        {"bad --dedupe", {"convert", a, "-o", out, "--dedupe", "picon"}},
        {"--dedupe without a key", {"show", a, "--dedupe"}},
        {"unknown input format", {"show", path("a.doc")}},
        {"missing input", {"convert", a, path("missing.uiptv"), "-o", out}},
        {"unwritable output", {"convert", a, "-o", path("no/such/dir/x.uiptv")}},
        {"check --to without --drop-dead", {"check", a, "--to", "velta"}},
        {"check --admin without --drop-dead", {"check", a, "--admin"}},
        {"a FILE after -- that does not exist", {"show", "--", path("--count")}},
    };
    for (const UsageCase& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.label;
        EXPECT_FALSE(r.err.isEmpty()) << c.label;
        // Checked after each row, so a file written by mistake is reported from the row that wrote
        // it onwards.
        EXPECT_FALSE(QFile::exists(out)) << c.label;
    }
}

TEST_F(CliTest, UsageErrorsBeginWithError)
{
    // Three different ways to fail: no command at all, an unknown command, and a wrong value for
    // an option. Each has to put the error first on the error stream.
    for (const QStringList& args :
         {QStringList{}, QStringList{"frob"}, QStringList{"show", "--format", "xls", "a"}}) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.startsWith("error: ")) << r.err.toStdString();
    }
    // Includes the line break, which pins the complete first line while leaving open what follows
    // it.
    EXPECT_TRUE(cli({"show", "--format", "xls", "a"})
                    .err.startsWith("error: --format takes uiptv, m3u, m3u8, cfg or txt\n"));
}

// After "--" an argument is a FILE whatever it looks like; before it, options still count.
TEST_F(CliTest, DoubleDashEndsTheOptions)
{
    const QString dashed = writeVelta("--count.uiptv", {{"One", "u1", "", false}});
    const QString help = writeVelta("--help", {{"Two", "u2", "", false}});
    EXPECT_EQ(cli({"show", "--", dashed}).out, "One\tu1\t\t0\n");
    EXPECT_EQ(cli({"show", "--count", "--", dashed}).out, "1\n");
    // The file has no extension to tell its format, so --format is needed, and it has to stand
    // before the "--" to count as an option.
    const CliRun r = cli({"show", "--format", "uiptv", "--", help});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Two\tu2\t\t0\n");
}

// Inputs larger than any list of their format end at once with exit 2 and nothing written,
// whether the file says its size (a sparse file) or not (a device without end).
TEST_F(CliTest, OversizedInputsAreRefused)
{
    const QString out = path("never.uiptv");
    QFile sparse(path("huge.uiptv"));
    // The limit is 8 + 2120 * 65535 = 138934208 bytes, the number in the message below, and the
    // file is one byte larger. resize() makes it sparse, so it takes hardly any disk space.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(8 + 2120 * qint64(65535) + 1));
    sparse.close();
    const CliRun huge = cli({"convert", sparse.fileName(), "-o", out});
    EXPECT_EQ(huge.status, 2);
    EXPECT_TRUE(huge.err.startsWith("error: Cannot open file \"" + sparse.fileName() +
                                    "\". The file is larger than "
                                    "138934208 bytes"))
        << huge.err.toStdString();
    EXPECT_FALSE(huge.err.contains("info: ")); // refused before any reader ran
    // /dev/zero gives no size to check beforehand, so the limit has to act while reading. The
    // message tells the two cases apart: "Cannot open" above, "Cannot read" here.
    const CliRun zero = cli({"convert", "--format", "uiptv", "/dev/zero", "-o", out});
    EXPECT_EQ(zero.status, 2);
    EXPECT_TRUE(zero.err.startsWith("error: Cannot read file \"/dev/zero\". The file is larger than"))
        << zero.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// Every output is checked, whatever the command: a full disk is a failure, not exit 0.
TEST_F(CliTest, AnOutputThatCannotBeWrittenExitsTwo)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}});
    for (const QStringList& args :
         {QStringList{"show", a}, QStringList{"--version"}, QStringList{"--help"}}) {
        // /dev/full opens normally and fails each write for lack of space.
        QFile full("/dev/full");
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        QTextStream out(&full);
        QString err;
        QTextStream e(&err);
        // The text stream buffers, so short output like a version line meets the full disk only
        // when it is flushed. Status 2 shows that runCli() does flush and looks at the result.
        EXPECT_EQ(runCli(args, out, e), 2) << args.join(' ').toStdString();
        // Moves the buffered messages into err, which could otherwise still be empty when it is
        // examined.
        e.flush();
        EXPECT_TRUE(err.endsWith("\n") && err.contains("error: cannot write the standard output. "))
            << err.toStdString();
    }
}

// Under a file-size limit the output stops short: the run says so and exits 2 instead of
// dying of SIGXFSZ.
TEST_F(CliTest, AFileSizeLimitOnTheOutputExitsTwo)
{
    std::vector<Service> services;
    // 500 rows of about 40 bytes make some 20 KB of output, well beyond the 4096 bytes allowed
    // below.
    for (int i = 0; i < 500; ++i)
        services.push_back({QStringLiteral("Channel %1").arg(i), "http://example.com/stream", "", false});
    ServiceList list;
    fillList(list, services);
    const QString a = writeBytes("many.uiptv", veltaImage(list));
    const QString shown = path("shown.tsv");
    // The limit applies to a whole process, so it is set in a child and does not touch the tests
    // that follow. The child's strings are out of the parent's reach, so the checks run inside it
    // and the result comes back as a number: 10 and 11 for a failed preparation, 12 for a wrong
    // outcome, 0 for success.
    const int status = inChild([&] {
        if (!limitFileSize(4096)) return 10;
        QFile file(shown);
        if (!file.open(QIODevice::WriteOnly)) return 11;
        QTextStream out(&file);
        QString err;
        QTextStream e(&err);
        const int exit = runCli({"show", a}, out, e);
        e.flush();
        return exit == 2 && err.contains("error: cannot write the standard output. ") ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
}

// OUT must be a regular file or a new path: any other node gets an error and stays as it was.
TEST_F(CliTest, AnOutputThatIsNotARegularFileIsLeftUntouched)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}});
    // Each row makes one kind of node at the path given and returns whether that worked.
    const struct
    {
        const char* name;
        std::function<bool(const QByteArray&)> make;
    } cases[] = {
        {"fifo.uiptv", [](const QByteArray& p) { return mkfifo(p.constData(), 0600) == 0; }},
        {"folder.uiptv", [](const QByteArray& p) { return mkdir(p.constData(), 0700) == 0; }},
        {"socket.uiptv",
         [](const QByteArray& p) {
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // The structure is zeroed and its last byte is left out of the copy, so the path
             // stays terminated.
             std::strncpy(addr.sun_path, p.constData(), sizeof addr.sun_path - 1);
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             // bind() creates the socket's node in the file system, and closing the descriptor
             // does not remove it.
             const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
             if (fd >= 0) close(fd);
             return bound;
         }},
        // A copy of /dev/null; only root may make one.
        {"null.uiptv",
         [](const QByteArray& p) { return mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    for (const auto& c : cases) {
        const QString out = path(c.name);
        const QByteArray native = QFile::encodeName(out);
        // A device node needs root, so failing to make that one just skips the row. Failing to
        // make any of the others is reported as an error.
        if (!c.make(native)) {
            EXPECT_EQ(std::string(c.name), "null.uiptv") << "cannot make the node";
            continue;
        }
        struct stat before
        {
        };
        ASSERT_EQ(lstat(native.constData(), &before), 0);
        // The second command asks for a text list under the same name, so the refusal is checked
        // for two output formats and not just for the Velta one.
        for (const QStringList& args :
             {QStringList{"convert", a, "-o", out}, QStringList{"convert", a, "--to", "txt", "-o", out}}) {
            const CliRun r = cli(args);
            EXPECT_EQ(r.status, 2) << c.name;
            EXPECT_TRUE(
                r.err.startsWith("error: Cannot create file \"" + out + "\". It is not a regular file"))
                << r.err.toStdString();
        }
        struct stat after
        {
        };
        ASSERT_EQ(lstat(native.constData(), &after), 0);
        // The same inode and mode mean that the node was neither replaced by a new file nor
        // altered.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    }
    // The filter leaves out folders and special nodes, so what remains is the input alone. Hidden
    // files are included, which would reveal a temporary file left behind by a refused save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.uiptv"});
}

// Control characters inside a field never break a line into more fields or reach the terminal.
TEST_F(CliTest, ShowEscapesControlCharactersInFields)
{
    // Covers a tab, a backslash, an escape sequence, and control characters below 0x20 and above
    // 0x7F. The backslash is doubled in the output, so a real backslash and the start of an escape
    // stay distinguishable.
    const QString a = writeVelta("a.uiptv", {{"Tab\there", "http://a\\b", "p\x1b[31m", false},
                                             {QString("Bell") + QChar(0x07) + QChar(0x9B), "u", "", true}});
    const CliRun r = cli({"show", a});
    EXPECT_EQ(r.status, 0);
    // The Velta reader trims fields, so the controls sit inside them.
    EXPECT_EQ(r.out, "Tab\\there\thttp://a\\\\b\tp\\x1b[31m\t0\nBell\\x07\\x9b\tu\t\t1\n");
    // Three tabs are the separators of four fields, so one more would mean that a tab from a field
    // had got through.
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
        EXPECT_EQ(line.count('\t'), 3) << line.toStdString();
}

TEST_F(CliTest, DedupeDropsLaterDuplicatesAndCountsThem)
{
    const QString a = writeVelta("a.uiptv", {{"One", "http://1", "", false},
                                             {"ONE", "http://2", "", false},
                                             {"Two", "http://1", "", false},
                                             {"Three", "http://3", "", false}});
    const struct
    {
        const char* key;
        const char* names;
        int dropped;
    } cases[] = {{"name", "One,Two,Three", 1}, {"url", "One,ONE,Three", 1}, {"both", "One,Three", 2}};
    for (const auto& c : cases) {
        const CliRun shown = cli({"show", "--dedupe", c.key, a});
        QStringList names;
        // Takes the first column of each row, so the comparison is about which services stay and
        // in which order.
        for (const QString& line : shown.out.split('\n', Qt::SkipEmptyParts))
            names << line.section('\t', 0, 0);
        EXPECT_EQ(names.join(','), QString::fromLatin1(c.names)) << c.key;
        EXPECT_TRUE(shown.err.contains(QStringLiteral("info: duplicates dropped: %1\n").arg(c.dropped)))
            << c.key;
    }
    // The same option on a save: four services go in, two are in the file read back.
    const QString out = path("out.uiptv");
    const CliRun converted = cli({"convert", "--dedupe", "both", a, "-o", out});
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(cli({"show", "--count", out}).out, "2\n");
}

TEST_F(CliTest, HelpDocumentsTheCommands)
{
    const CliRun r = cli({"--help"});
    EXPECT_EQ(r.status, 0);
    // Looks for the words alone, so the help text can be reworded freely as long as it still names
    // each of these.
    for (const char* word :
         {"show", "convert", "--count", "--to", "--admin", "--format", "--version", "Exit status"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST_F(CliTest, VersionIsTheProjects)
{
    // In the second command --version wins over the command around it: the file named there does
    // not exist, yet the run succeeds and the error stream stays empty.
    for (const QStringList& args :
         {QStringList{"--version"}, QStringList{"show", "--version", "missing.m3u"}}) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "kivora-cli " KIVORA_VERSION "\n");
        EXPECT_TRUE(r.err.isEmpty());
    }
}

// The real program, so main's descriptors and the decoding of its arguments are in play.
ProgramRun cliProgram(const QByteArrayList& args, const std::vector<int>& closed = {})
{
    // The numbers in closed are the descriptors that the program starts without.
    return runProgram(KIVORA_CLI, args, closed);
}

// Nothing kivora-cli opens takes the place of a closed standard stream; a result for a closed
// standard output is an error, found before any file is read.
TEST_F(CliTest, ClosedStandardStreams)
{
    const QByteArray a = QFile::encodeName(writeVelta("a.uiptv", {{"One", "u1", "", false}}));
    const QByteArray out = QFile::encodeName(path("out.uiptv"));
    const QByteArray closedOut = "error: standard output is closed\n";
    const QByteArray report = "info: Service added   : 1\ninfo: Service updated : 0\n";
    // A convert sends its result to OUT, so a closed standard output does not trouble it, whereas
    // show, check and --version have nowhere to put theirs. With the error stream closed, the
    // report is lost and the status stays 0.
    const struct
    {
        std::vector<int> closed;
        QByteArrayList args;
        int status;
        QByteArray out;
        QByteArray err;
    } cases[] = {
        {{1}, {"show", "--count", a}, 2, "", closedOut},
        {{1}, {"show", a}, 2, "", closedOut},
        {{1}, {"check", a}, 2, "", closedOut},
        {{1}, {"--version"}, 2, "", closedOut},
        {{1}, {"convert", a, "-o", out}, 0, "", report},
        {{0}, {"show", a}, 0, "One\tu1\t\t0\n", report},
        {{2}, {"show", a}, 0, "One\tu1\t\t0\n", ""},
        {{2}, {"convert", a, "-o", out}, 0, "", ""},
        {{0, 1, 2}, {"convert", a, "-o", out}, 0, "", ""},
    };
    for (const auto& c : cases) {
        // Removes the file of the row before, so the check at the end of the loop sees what this
        // row wrote.
        QFile::remove(path("out.uiptv"));
        const ProgramRun r = cliProgram(c.args, c.closed);
        std::string label = c.args.join(' ').toStdString() + ", closed";
        for (int fd : c.closed)
            label += ' ' + std::to_string(fd);
        EXPECT_EQ(r.status, c.status) << label;
        // Compared as std::string so that a failure prints the text readably. Both streams must
        // match in full, so the rows for a closed output also show that no report of a file read
        // was printed.
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString()) << label;
        EXPECT_EQ(r.err.toStdString(), c.err.toStdString()) << label;
        if (c.args.contains(out)) {
            // Reads the file back. If the output file had taken the number of a closed stream,
            // report lines could have landed in it and the list would no longer match.
            EXPECT_EQ(cli({"show", path("out.uiptv")}).out, "One\tu1\t\t0\n") << label;
        }
    }
}

// Whether a line reaches a terminal as it stands: valid UTF-8 without a control character.
bool printable(const QByteArray& line)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    // The conversion to QString does the decoding, so hasError() has a meaning only after this
    // line.
    const QString text = decode(line);
    // Rejects the ranges below 0x20 and from 0x7F to 0x9F. Tabs and line breaks fall into the
    // first, so a caller has to split the text at them beforehand.
    return !decode.hasError() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
    });
}

// Arguments and file names are printed escaped as show's fields are, so an error stays on its
// line and no control sequence reaches the terminal.
TEST_F(CliTest, ArgumentsAndFileNamesArePrintedEscaped)
{
    const QByteArray d = QFile::encodeName(dir.path());
    const QByteArray a = QFile::encodeName(writeVelta("a.uiptv", {{"One", "u1", "", false}}));
    const QByteArray oddName = "r\x1b[2J\ne.m3u";
    writeBytes(QFile::decodeName(oddName), "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\n");
    // Begins with the quote that closes the file name, so a row appends it directly to the escaped
    // path.
    const QByteArray notFound = "\". No such file or directory";
    // The arguments are raw bytes and the expected errors are their escaped form. The rows cover
    // messages about commands, options, formats, inputs, outputs and the contents of a list. A C1
    // control arrives as two bytes of UTF-8 and is shown as the single character it stands for,
    // \x9b.
    const struct
    {
        QByteArrayList args;
        int status;
        QByteArray error; // the one error line
    } cases[] = {
        {{"sh\x1b[31mow", a}, 2, "error: unknown command \"sh\\x1b[31mow\""},
        {{"show", "--a\nb", a}, 2, "error: unknown option \"--a\\nb\""},
        {{"show", d + "/a.d\roc"},
         2,
         "error: cannot tell the format of \"" + d + "/a.d\\roc\": give --format"},
        {{"convert", a, "-o", d + "/o\x7f.doc"},
         2,
         "error: cannot tell the format of \"" + d + "/o\\x7f.doc\": give --to"},
        {{"show", d + "/m\x01\x02\x1f.m3u"},
         2,
         "error: Cannot open file \"" + d + "/m\\x01\\x02\\x1f.m3u" + notFound},
        {{"show", d + "/two\nlines.m3u"},
         2,
         "error: Cannot open file \"" + d + "/two\\nlines.m3u" + notFound},
        {{"show", d + "/t\tb\\s.m3u"}, 2, "error: Cannot open file \"" + d + "/t\\tb\\\\s.m3u" + notFound},
        {{"show", d + "/c\xC2\x9B.m3u"}, 2, "error: Cannot open file \"" + d + "/c\\x9b.m3u" + notFound},
        // Bytes that are not UTF-8 arrive as replacement characters.
        {{"show", d + "/bad\xFF.m3u"},
         2,
         "error: Cannot open file \"" + d + "/bad\xEF\xBF\xBD.m3u" + notFound},
        {{"convert", a, "-o", d + "/no\x1b\r\n/x.uiptv"},
         2,
         "error: Cannot create file \"" + d + "/no\\x1b\\r\\n/x.uiptv" + notFound},
        {{"show", d + "/" + oddName},
         1,
         "error: " + d + "/r\\x1b[2J\\ne.m3u:4: " + M3uFile::missingUrlLineText().toUtf8()},
    };
    for (const auto& c : cases) {
        const ProgramRun r = cliProgram(c.args);
        const std::string label = c.error.toStdString(); // the arguments would reach the terminal
        EXPECT_EQ(r.status, c.status) << label;
        const QByteArrayList errLines = r.err.split('\n');
        // Exactly one line may begin with "error: ". A line break let through from an argument
        // would split the message, and the full line looked for below would then be missing.
        EXPECT_EQ(std::count_if(errLines.cbegin(), errLines.cend(),
                                [](const QByteArray& line) { return line.startsWith("error: "); }),
                  1)
            << label;
        EXPECT_TRUE(errLines.contains(c.error)) << label << "\n"
                                                << ::testing::PrintToString(r.err.toStdString());
        // Tabs and line breaks are legitimate between fields and rows, so both streams are split
        // at them before each piece is tested. PrintToString escapes a bad piece, so a failure
        // does not send it to the terminal.
        for (const QByteArray& line : errLines + r.out.split('\t').join('\n').split('\n'))
            EXPECT_TRUE(printable(line)) << label << ": " << ::testing::PrintToString(line.toStdString());
    }
}

// The UTF-8 byte order mark. On a text input it also decides that a .cfg made from it is written
// in UTF-8 with the same mark.
const QByteArray utf8Mark = "\xEF\xBB\xBF";

// The same two services in every readable format; the M3U and the text list in UTF-8 with
// its mark, the .cfg in Windows-1252.
class CliTextTest : public CliTest
{
protected:
    // Of the four inputs this is the one with a picon, given as tvg-logo, so expected rows differ
    // from the others in that column. The blank line between the entries has to be ignored.
    QString m3u()
    {
        return writeBytes("a.m3u", utf8Mark + "#EXTM3U\n#EXTINF:-1 tvg-logo=\"http://p\",Caf\xC3\xA9 "
                                              "One\nhttp://1\n\n#EXTINF:-1,Two\nhttp://2\n");
    }
    // The URL comes first and the name after the "#", once with spaces around it and once without.
    // Both must give a trimmed URL and name.
    QString txt() { return writeBytes("a.txt", utf8Mark + "http://1 # Caf\xC3\xA9 One\r\nhttp://2#Two\r\n"); }
    // 0xE9 is é in Windows-1252 and not valid UTF-8 where it stands, so the name comes out right
    // only if the reader takes the file for Windows-1252.
    QString cfg() { return writeBytes("a.cfg", "I: http://1 Caf\xE9 One\r\nI: http://2 Two\r\n"); }
    QString uiptv()
    {
        return writeVelta("a.uiptv", {{QString::fromUtf8("Caf\u00e9 One"), "http://1", "", false},
                                      {"Two", "http://2", "", false}});
    }
};

TEST_F(CliTextTest, ShowReadsEachTextFormat)
{
    const QString expected = QString::fromUtf8("Caf\u00e9 One\thttp://1\t%1\t0\nTwo\thttp://2\t\t0\n");
    // The picon fills the %1 of the expected text: a URL for the playlist and nothing for the two
    // formats that give none here.
    for (const auto& [file, picon] : {std::pair{m3u(), "http://p"}, {txt(), ""}, {cfg(), ""}}) {
        const CliRun r = cli({"show", file});
        EXPECT_EQ(r.status, 0) << file.toStdString();
        EXPECT_EQ(r.out, expected.arg(picon)) << file.toStdString();
        EXPECT_EQ(r.err, "info: Service added   : 2\ninfo: Service updated : 0\n") << file.toStdString();
    }
    EXPECT_EQ(cli({"show", "--count", m3u()}).out, "2\n");
}

TEST_F(CliTextTest, FormatOverridesTheExtension)
{
    // The extension says playlist while the lines are those of a text list, so the right result
    // depends on --format being preferred to the extension.
    const QString asM3u = writeBytes("list.m3u", "u1#A\nu2#B\n");
    const CliRun r = cli({"show", "--format", "txt", asM3u});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "A\tu1\t\t0\nB\tu2\t\t0\n");
}

TEST_F(CliTextTest, EveryFormatConvertsToTm210AndTm260Alike)
{
    const QString files[] = {m3u(), txt(), cfg(), uiptv()};
    for (const QString& in : files) {
        // The extension ".out" belongs to no format, which leaves the choice to --to.
        const QString a = path("a.cfg.out"), b = path("b.cfg.out");
        EXPECT_EQ(cli({"convert", in, "--to", "tm210", "-o", a}).status, 0) << in.toStdString();
        EXPECT_EQ(cli({"convert", in, "--to", "tm260", "-o", b}).status, 0) << in.toStdString();
        QFile fa(a), fb(b);
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        const QByteArray bytes = fa.readAll();
        EXPECT_EQ(bytes, fb.readAll()) << in.toStdString();
        // A marked UTF-8 input writes UTF-8 with the mark; the others the ANSI code page.
        const bool utf8 = in.endsWith(".m3u") || in.endsWith(".txt");
        // In the names, ASCII letters become capitals and a space becomes an underscore, while é
        // stays as it is: "Café One" turns into "CAFé_ONE". The URLs are not changed. The encoding
        // follows the input, so é takes two bytes after the mark and one byte otherwise.
        EXPECT_EQ(bytes, utf8 ? utf8Mark + "I: http://1 CAF\xC3\xA9_ONE\r\nI: http://2 TWO\r\n"
                              : QByteArray("I: http://1 CAF\xE9_ONE\r\nI: http://2 TWO\r\n"))
            << in.toStdString();
    }
}

TEST_F(CliTextTest, TheCfgTakesTheEncodingOfTheLastTextFileRead)
{
    const QString out = path("out.cfg");
    // Converts the inputs in the order given and returns the bytes of the file. Each call writes
    // over the same path, so the results do not depend on one another.
    const auto written = [&](const QStringList& inputs) {
        EXPECT_EQ(cli(QStringList{"convert"} + inputs + QStringList{"-o", out}).status, 0);
        QFile f(out);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_TRUE(written({m3u(), uiptv()}).startsWith(utf8Mark)); // a Velta list does not count
    // The marked playlist comes first and the unmarked .cfg last, so the mark is gone. In the next
    // line the order is reversed and the mark is there.
    EXPECT_FALSE(written({m3u(), cfg()}).startsWith(utf8Mark));
    EXPECT_TRUE(written({cfg(), txt()}).startsWith(utf8Mark));
}

TEST_F(CliTextTest, AnM3uWithoutItsLastUrlLineExitsOneWithoutReport)
{
    const QString bad = writeBytes("bad.m3u", "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\n");
    const CliRun r = cli({"show", bad});
    EXPECT_EQ(r.status, 1);
    // The complete entry before the broken one is kept and printed. The error stream is compared
    // in full, so the usual lines about services added and updated must be absent.
    EXPECT_EQ(r.out, "A\tu\t\t0\n");
    EXPECT_EQ(r.err, "error: " + bad + ":4: " + M3uFile::missingUrlLineText() + "\n");
}

// A reader's error says where: the file, and in a text file the line as an editor counts
// it, blank lines included.
TEST_F(CliTextTest, ReaderErrorsNameTheFileAndLine)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* where;
        QString text;
    } cases[] = {
        {"a.txt", "u#A\r\n\r\n  \r\nno hash\r\nu#B\r\n", ":4: ", "Error in format: import stopped"},
        {"b.cfg", "I: u A\nI: v B\n\nnothing\n", ":4: ", "Error in format: import stopped"},
        {"c.m3u", "\n#extm3u x\n", ":2: ", "This is not a valid M3u file "},
        {"d.m3u", "#EXTM3U\r#EXTINF:-1,A\ru\r#EXTINF:-1,B\r", ":4: ", M3uFile::missingUrlLineText()},
        {"e.uiptv", "NOPE", ": ", "This is not a valid file "},
    };
    for (const auto& c : cases) {
        const QString file = writeBytes(c.name, c.bytes);
        const CliRun r = cli({"show", file});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_TRUE(r.err.startsWith("error: " + file + c.where + c.text + "\n")) << r.err.toStdString();
    }
}

// Warnings reach the terminal with the control characters of the names in them escaped.
TEST_F(CliTextTest, WarningsCarryNoControlCharacters)
{
    // The text list separates URL and name with "#", so a "#" inside the URL draws a warning, and
    // that warning quotes the name with its control characters.
    const QString in = writeBytes("esc.m3u", "#EXTM3U\n#EXTINF:-1,N\x01x\x1b]0;t\x07y\nhttp://a#frag\n");
    const CliRun r = cli({"convert", in, "-o", path("out.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains("No. 1: \"N\\x01x\\x1b]0;t\\x07y\": a \"#\" in the stream URL"))
        << r.err.toStdString();
    // The line break is the one control character that may appear, as it ends each message.
    for (const QChar c : r.err)
        EXPECT_TRUE(c == u'\n' || c.unicode() >= 0x20) << r.err.toStdString();
}

// Lines that belong to no service are passed over, and one warning line after the report
// counts them and quotes the first three, their control characters escaped.
TEST_F(CliTextTest, LinesPassedOverGiveOneWarningLine)
{
    // The comment line and the #EXTGRP line are not counted. The decorated line, "--\t--", the one
    // with the escape sequence and "stray" make four, of which the first three are quoted.
    const QString list =
        writeBytes("deco.m3u", "#EXTM3U x-tvg-url=\"http://e\"\n# made by hand\n=====sudan=====\n"
                               "#EXTINF:-1,A\n#EXTGRP:News\nhttp://a\n--\t--\na\x1b[2Jb\nstray\n");
    const CliRun r = cli({"show", list});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "A\thttp://a\t\t0\n");
    EXPECT_EQ(r.err, "info: Service added   : 1\ninfo: Service updated : 0\n"
                     "warning: 4 lines belong to no service and were passed over; the first three: "
                     "\"=====sudan=====\" \"--\\t--\" \"a\\x1b[2Jb\"\n");
}

// A NUL ends the text: the services before it are kept, and a warning after the report names
// its line, which makes the run exit one.
TEST_F(CliTextTest, ANulEndsTheReadWithAWarningAndExitsOne)
{
    const QString list = writeBytes("nul.txt", QByteArray("u#A\n\nu#B\0u#C\nu#D\n", 18));
    const CliRun r = cli({"show", list});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "A\tu\t\t0\nB\tu\t\t0\n");
    EXPECT_EQ(r.err, "info: Service added   : 2\ninfo: Service updated : 0\n"
                     "warning: The file holds a NUL byte at line 3: what follows it was not read.\n");
}

// An unmarked UTF-8 playlist converts to a playlist for a player (by --to or by extension)
// and reads back the same; a .cfg save in Windows-1252 warns once about lost characters.
TEST_F(CliTextTest, ExportsAndTheLossWarning)
{
    const QString in =
        writeBytes("in.m3u8", "#EXTM3U\n#EXTINF:-1 tvg-logo=\"http://p\",\xD0\x9F One\nhttp://1\n");
    // The same bytes as the input, picon included, so the export neither adds a mark nor reorders
    // or drops anything here.
    const QByteArray playlist = "#EXTM3U\n#EXTINF:-1 tvg-logo=\"http://p\",\xD0\x9F One\nhttp://1\n";
    // Two extensions and an explicit --to lead to the same playlist. The output path is last in
    // each row, which is what the loop relies on to open the file.
    for (const QStringList& args : {QStringList{"-o", path("out.m3u")}, QStringList{"-o", path("out.m3u8")},
                                    QStringList{"--to", "m3u8", "-o", path("out.bin")}}) {
        EXPECT_EQ(cli(QStringList{"convert", in} + args).status, 0);
        QFile f(args.last());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), playlist) << args.last().toStdString();
    }
    EXPECT_EQ(cli({"convert", in, "-o", path("out.txt")}).status, 0);
    // A text list has no place for the picon, so it comes back empty while the Cyrillic name
    // survives.
    EXPECT_EQ(cli({"show", path("out.txt")}).out, QString::fromUtf8("\u041f One\thttp://1\t\t0\n"));

    // The last text file read decides the .cfg's encoding: UTF-8 holds everything,
    // Windows-1252 not the Cyrillic name.
    const QString latin = writeBytes("in.txt", "http://1#Caf\xE9\n");
    // The playlist is read last and is UTF-8 although it has no mark, so the .cfg can hold both
    // names and no warning appears.
    const CliRun r = cli({"convert", latin, in, "-o", path("x.cfg")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.count("warning: "), 0) << r.err.toStdString();
    const CliRun lossy = cli({"convert", in, latin, "-o", path("y.cfg")});
    EXPECT_EQ(lossy.status, 0);
    // One warning about the characters written as "?", then the three lines checked below: the
    // count, the service concerned and the hint about --latin-names.
    EXPECT_EQ(lossy.err.count("warning: "), 4) << lossy.err.toStdString();
    // Takes the text between the first "warning: " and the end of its line, so the check does not
    // depend on the lines that follow.
    const QString warning = lossy.err.section(QStringLiteral("warning: "), 1).section(u'\n', 0, 0);
    EXPECT_TRUE(warning.endsWith(QString::fromUtf8("written as \"?\". No. 1: \"\u041f One\"")))
        << lossy.err.toStdString();
    EXPECT_TRUE(lossy.err.endsWith(
        "warning: The file could not hold 1 service(s) as they are:\n"
        "warning: No. 1: \"\u041f One\": characters of the name that the file cannot store\n"
        "warning: --latin-names writes the names in Latin letters.\n"))
        << lossy.err.toStdString();
    QFile y(path("y.cfg"));
    ASSERT_TRUE(y.open(QIODevice::ReadOnly));
    // The Cyrillic letter is replaced by "?", and é fits into one byte. Both services have the
    // same URL and still stay separate, because their names differ.
    EXPECT_EQ(y.readAll(), "I: http://1 ?_ONE\r\nI: http://1 CAF\xE9\r\n");
}

// A Velta save names, in one warning line and a warning line per service, what the list could
// not hold; --latin-names writes the names first, so only the name too long for its field is left.
TEST_F(CliTextTest, ReceiverSavesNameWhatTheyLostAndLatinNamesMendsIt)
{
    const QString in =
        writeBytes("in.m3u8", "#EXTM3U\n"
                              "#EXTINF:-1 tvg-logo=\"http://p/Лого.png\",Первый канал\nhttp://s/1\n"
                              "#EXTINF:-1,CCTV-1综合HD\nhttp://s/2\n"
                              "#EXTINF:-1,Café\nhttp://s/3\n"
                              "#EXTINF:-1," +
                                  QByteArray(60, 'N') + "\nhttp://s/4\n");
    const QString added = QStringLiteral("info: Service added   : 4\ninfo: Service updated : 0\n");
    // The message quotes the full name of 60 letters, although 50 of them reach the file.
    const QString cut =
        QStringLiteral("warning: No. 4: \"%1\": the name cut to 50 characters\n").arg(QString(60, u'N'));
    const CliRun r = cli({"convert", in, "-o", path("out.uiptv")});
    EXPECT_EQ(r.status, 0);
    // Three of the four services are named. "Café" is missing from the warnings because the Velta
    // file can store é.
    EXPECT_EQ(r.err,
              added +
                  "warning: The file could not hold 3 service(s) as they are:\n"
                  "warning: No. 1: \"Первый канал\": characters of the name that the file cannot store\n"
                  "warning: No. 2: \"CCTV-1综合HD\": characters of the name that the file cannot store\n" +
                  cut + "warning: --latin-names writes the names in Latin letters.\n");

    const CliRun latin = cli({"convert", "--latin-names", in, "-o", path("latin.uiptv")});
    EXPECT_EQ(latin.status, 0);
    // With Latin letters in place the first two services are no longer reported and the hint is
    // gone too. The long name remains, since writing it in Latin letters does not shorten it.
    EXPECT_EQ(latin.err, added + "warning: The file could not hold 1 service(s) as they are:\n" + cut);
    // "Café" is left as it was, because the file can hold it. In the picon of the first service
    // the Cyrillic file name comes back percent-encoded, where %D0%9B stands for Л.
    EXPECT_EQ(cli({"show", path("latin.uiptv")}).out,
              "Pervyj kanal\thttp://s/1\thttp://p/%D0%9B%D0%BE%D0%B3%D0%BE.png\t0\n"
              "CCTV-1zongheHD\thttp://s/2\t\t0\n"
              "Café\thttp://s/3\t\t0\n" +
                  QString(50, u'N') + "\thttp://s/4\t\t0\n");
    // The option belongs to convert, so show refuses it as wrong usage.
    EXPECT_EQ(cli({"show", "--latin-names", in}).status, 2);
}

// A provider's playlist of many groups, written as such lists are: groups in group-title
// (some glued to the duration), in #EXTGRP: or none, commented-out alternatives before some
// entries, lines of the playlist's own above the first entry and after the last.
struct ManyGroups
{
    struct Entry
    {
        QByteArray group; // empty: none
        // The full text of the entry, including a commented-out line before it, so that leaving
        // out an entry leaves out its comment as well.
        QByteArray lines;
    };
    // The head and the tail belong to no entry and are therefore written whichever groups are
    // kept.
    QByteArray head = "#EXTM3U x-tvg-url=\"http://epg.example/e.xml\"\n#PLAYLIST:Many groups\n";
    std::vector<Entry> entries;
    QByteArray tail = "# end of list\n";

    ManyGroups(int count, int groups)
    {
        for (int i = 0; i < count; ++i) {
            // Scatters the groups instead of giving them in blocks. With 150 groups the remainder
            // is taken by 151, so entries 0, 1, 2 and 3 get the values 0, 67, 134 and 50. The
            // highest value, 150, means no group. The 64-bit product keeps a large count from
            // overflowing.
            const int g = int((qint64(i) * 7919) % (groups + 1));
            const QByteArray group = g == groups ? QByteArray() : "Group " + QByteArray::number(g);
            const QByteArray name = "Channel " + QByteArray::number(i);
            QByteArray lines = i % 5 == 4 ? "#http://backup.example/" + QByteArray::number(i) + ".ts\n" : "";
            // The position picks the way the group is written: glued to the duration, as a proper
            // attribute, or on an #EXTGRP line. Entry 0 has the glued form, entry 1 the attribute
            // and entry 2 the separate line.
            if (group.isEmpty())
                lines += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\"," + name + "\n";
            else if (i % 3 == 0)
                lines += "#EXTINF:-1group-title=\"" + group + "\"," + name + "\n";
            else if (i % 3 == 1)
                lines += "#EXTINF:-1 tvg-name=\"" + name + "\" group-title=\"" + group + "\"," + name + "\n";
            else
                lines += "#EXTINF:-1," + name + "\n#EXTGRP:" + group + "\n";
            entries.push_back({group, lines + "http://s.example/live/" + QByteArray::number(i) + ".ts\n"});
        }
    }

    // The playlist with the entries kept.
    QByteArray file(const std::function<bool(const QByteArray&)>& keeps = {}) const
    {
        // Builds the expected file from the same text as the input, so a comparison with it is
        // byte for byte. Without a condition it is the input itself.
        QByteArray bytes = head;
        for (const Entry& e : entries)
            if (!keeps || keeps(e.group)) bytes += e.lines;
        return bytes + tail;
    }
    // The lines of show --groups for the entries kept.
    QString groupLines(const std::function<bool(const QByteArray&)>& keeps = {}) const
    {
        // Groups are listed in the order in which they first appear. The hash has no order of its
        // own, so the list keeps it.
        QList<QByteArray> order;
        QHash<QByteArray, int> counts;
        for (const Entry& e : entries) {
            if (keeps && !keeps(e.group)) continue;
            if (!counts.contains(e.group)) order.append(e.group);
            ++counts[e.group];
        }
        QString lines;
        for (const QByteArray& group : order)
            lines += QString::fromUtf8(group.isEmpty() ? "(no group)" : group) +
                     QStringLiteral("\t%1\n").arg(counts[group]);
        return lines;
    }
};

// --group and --drop-group keep and drop whole groups as the playlist is read, exactly by
// name, "(no group)" naming the services without one; what is kept is written back whole.
TEST_F(CliTest, GroupOptionsTrimAGeneratedPlaylistOfManyGroups)
{
    const ManyGroups playlist(6000, 150);
    const QString in = writeBytes("many.m3u", playlist.file());
    const CliRun all = cli({"show", "--groups", in});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, playlist.groupLines());
    // The 150 named groups and one line for the services without a group.
    EXPECT_EQ(all.out.count('\n'), 151);

    // Each row states the same choice twice, as options and as a condition on the group name, so
    // the expected result does not come from the program under test.
    const struct
    {
        const char* label;
        QStringList options;
        std::function<bool(const QByteArray&)> keeps;
    } cases[] = {
        {"two groups kept",
         {"--group", "Group 7", "--group", "(no group)"},
         [](const QByteArray& g) { return g == "Group 7" || g.isEmpty(); }},
        {"groups dropped",
         {"--drop-group", "Group 0", "--drop-group", "Group 149", "--drop-group", "(no group)"},
         [](const QByteArray& g) { return g != "Group 0" && g != "Group 149" && !g.isEmpty(); }},
        {"a name matches exactly",
         {"--group", "group 7", "--group", "Group 7 ", "--group", "Group 1"},
         [](const QByteArray& g) { return g == "Group 1"; }},
        {"a group kept and dropped is dropped",
         {"--group", "Group 3", "--drop-group", "Group 3", "--group", "Group 4"},
         [](const QByteArray& g) { return g == "Group 4"; }},
        {"a group no service has", {"--group", "Nowhere"}, [](const QByteArray&) { return false; }},
    };
    // Checks each choice three ways: the bytes of the converted file, the groups found when that
    // file is read again, and the groups that show finds with the same options on the original.
    // Choosing a group that does not exist is no error and gives a playlist of just the head and
    // the tail.
    for (const auto& c : cases) {
        const QString out = path("kept.m3u");
        const CliRun converted = cli(QStringList{"convert"} + c.options + QStringList{in, "-o", out});
        EXPECT_EQ(converted.status, 0) << c.label << converted.err.toStdString();
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), playlist.file(c.keeps)) << c.label;
        EXPECT_EQ(cli({"show", "--groups", out}).out, playlist.groupLines(c.keeps)) << c.label;
        EXPECT_EQ(cli(QStringList{"show", "--groups"} + c.options + QStringList{in}).out,
                  playlist.groupLines(c.keeps))
            << c.label;
    }
}

// A group option applies to every FILE as it is read, a Sync's included; a list of another
// format has no groups.
TEST_F(CliTest, GroupOptionsApplyToEveryFileRead)
{
    const QString velta = writeVelta("a.uiptv", {{"Receiver", "u1", "", false}});
    const QString m3u = writeBytes("b.m3u", "#EXTM3U\n#EXTINF:-1 group-title=\"News\",News 24\nhttp://n\n"
                                            "#EXTINF:-1 group-title=\"Kids\",Cartoons\nhttp://k\n");
    // The Velta service has no group, so asking for "News" removes it. Dropping "Kids" in the next
    // line leaves it in, and it is counted under "(no group)".
    EXPECT_EQ(cli({"show", "--group", "News", velta, m3u}).out, "News 24\thttp://n\t\t0\n");
    EXPECT_EQ(cli({"show", "--groups", "--drop-group", "Kids", velta, m3u}).out, "(no group)\t1\nNews\t1\n");
    // Options that lack their value, exclude each other or belong to another command. Two of the
    // rows name x.m3u as output, so its absence at the end shows that they were refused before
    // saving.
    const UsageCase cases[] = {
        {"--group without a name", {"show", m3u, "--group"}},
        {"--drop-group without a name", {"convert", m3u, "-o", path("x.m3u"), "--drop-group"}},
        {"--groups and --count", {"show", "--groups", "--count", m3u}},
        {"--groups on convert", {"convert", "--groups", m3u, "-o", path("x.m3u")}},
        {"--group on check", {"check", "--group", "News", m3u}},
    };
    for (const UsageCase& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.label;
        EXPECT_TRUE(r.err.startsWith("error: ")) << c.label;
        EXPECT_TRUE(r.out.isEmpty()) << c.label;
    }
    EXPECT_FALSE(QFile::exists(path("x.m3u")));
}

} // namespace
