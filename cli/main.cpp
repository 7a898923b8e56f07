/*
 * Opens the standard streams before Qt starts, then passes the arguments, without the program
 * name, to runCli for the exit status.
 */
#include "Cli.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    const std::optional<StandardOutput> output = openStandardStreams();
    if (!output) return 2;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(QCoreApplication::arguments().mid(1), out, err, *output);
}
