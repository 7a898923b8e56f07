#include "Cli.h"
#include "ListBuilders.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "VeltaFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct CliRun
{
    int status;
    QString out;
    QString err;
};

CliRun cli(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = runCli(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

class CliTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QString writeVelta(const QString& name, std::initializer_list<Service> services)
    {
        ServiceList list;
        fillList(list, services);
        RecordingPrompts quiet;
        QByteArray raw;
        VeltaFile::Create_QBV(list, false, quiet, raw);
        return writeBytes(name, raw);
    }
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(CliTest, ShowPrintsTheListAsTsv)
{
    const QString a = writeVelta("a.uiptv", {{"One", "http://1", "http://p1", true}, {"Two", "http://2", "", false}});
    const CliRun r = cli({"show", a});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "One\thttp://1\thttp://p1\t1\nTwo\thttp://2\t\t0\n");
    EXPECT_EQ(r.err, "info: Service added   : 2\nService updated : 0\n");
}

TEST_F(CliTest, ConvertMergesFurtherFilesAsSyncDoes)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}, {"Two", "u2", "", false}});
    const QString b = writeVelta("b.uiptv", {{"Two", "new", "p", true}, {"Three", "u3", "", false}});
    const QString c = path("c.uiptv");
    const CliRun r = cli({"convert", a, b, "-o", c});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "info: Service added   : 2\nService updated : 0\n"
                     "info: Service added   : 1\nService updated : 1\n");
    EXPECT_EQ(cli({"show", c}).out, "One\tu1\t\t0\nTwo\tnew\tp\t1\nThree\tu3\t\t0\n");
}

TEST_F(CliTest, ConvertWithAdminRaisesTheLimit)
{
    ServiceList list;
    fillNumbered(list, 2001);
    RecordingPrompts quiet;
    QByteArray raw;
    VeltaFile::Create_QBV(list, true, quiet, raw);
    const QString big = writeBytes("big.uiptv", raw);
    EXPECT_EQ(cli({"convert", big, "-o", path("n.uiptv")}).err.count("Some services where not saved (Max 2000)"), 1);
    EXPECT_EQ(cli({"convert", big, "-o", path("x.bin"), "--to", "velta", "--admin"}).err.count("not saved"), 0);
    EXPECT_EQ(cli({"show", "--count", path("x.bin"), "--format", "uiptv"}).out, "2001\n");
}

TEST_F(CliTest, FormatErrorExitsOneAndStillWrites)
{
    const QString bad = writeBytes("bad.uiptv", "NOPE");
    const CliRun r = cli({"convert", bad, "-o", path("out.uiptv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("error: This is not a valid file \n"));
    EXPECT_TRUE(QFile::exists(path("out.uiptv")));
}

struct UsageCase
{
    const char* label;
    QStringList args;
};

TEST_F(CliTest, UsageErrorsAndUnreadableFilesExitTwoAndWriteNothing)
{
    const QString a = writeVelta("a.uiptv", {{"One", "u1", "", false}});
    const QString out = path("never.uiptv");
    const UsageCase cases[] = {
        {"no command", {}},
        {"unknown command", {"frob", a}},
        {"no input", {"show"}},
        {"no output", {"convert", a}},
        {"unknown output format", {"convert", a, "-o", path("x.doc")}},
        {"bad --to", {"convert", a, "-o", out, "--to", "tm999"}},
        {"bad --format", {"show", a, "--format", "xls"}},
        {"unknown input format", {"show", path("a.doc")}},
        {"missing input", {"convert", a, path("missing.uiptv"), "-o", out}},
        {"unwritable output", {"convert", a, "-o", path("no/such/dir/x.uiptv")}},
    };
    for (const UsageCase& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.label;
        EXPECT_FALSE(r.err.isEmpty()) << c.label;
        EXPECT_FALSE(QFile::exists(out)) << c.label;
    }
}

TEST_F(CliTest, HelpDocumentsTheCommands)
{
    const CliRun r = cli({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"show", "convert", "--count", "--to", "--admin", "--format", "Exit status"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

} // namespace
