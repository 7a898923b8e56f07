/*
 * Starts the real program as a separate process without a usable window system and checks its exit
 * status and error output. start() prepares the environment, waits for the end and returns both
 * values, which each test compares for its own cases.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Start
{
    // The exit code, or -1 when QProcess reports a crash.
    int status;
    QByteArray err;
};

// The window program with the display settings given and no platform chosen, so it goes
// looking for a window system as it does on a desktop.
Start start(const QStringList& args, const QString& display, const QString& outputFile = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes what the test run itself inherited, or the program would find that display.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // A null string leaves DISPLAY unset, while an empty one sets it to nothing; the two are
    // separate cases below.
    if (!display.isNull()) environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(KIVORA_PROGRAM), args);
    program.waitForFinished(30000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardError()};
}

TEST(ProgramStartTest, WithoutAWindowSystemItSaysSoOnOneLineAndExitsTwo)
{
    const struct
    {
        const char* label;
        QString display;
    } cases[] = {{"no DISPLAY", QString()},
                 {"empty DISPLAY", QStringLiteral("")},
                 {"a display nobody serves", QStringLiteral(":97")}};
    for (const auto& c : cases) {
        const Start s = start({}, c.display);
        EXPECT_EQ(s.status, 2) << c.label;
        EXPECT_TRUE(s.err.startsWith("error: ")) << c.label << ": " << s.err.toStdString();
        EXPECT_EQ(s.err.count('\n'), 1) << c.label << ": " << s.err.toStdString();
    }
}

TEST(ProgramStartTest, VersionAndHelpFailWhenTheirOutputCannotBeWritten)
{
    for (const char* option : {"--version", "--help"}) {
        EXPECT_EQ(start({QString::fromLatin1(option)}, QString()).status, 0) << option;
        // On Linux every write to /dev/full fails for lack of space. The same option succeeded
        // just above, so a non-zero status comes from the output alone.
        EXPECT_NE(start({QString::fromLatin1(option)}, QString(), QStringLiteral("/dev/full")).status, 0)
            << option;
    }
}

} // namespace
