/*
 * Turns group options into a GroupFilter and prints a list's groups with their counts; in both
 * directions NoGroupName stands for the empty group name.
 */
#include "CliGroups.h"

#include "EscapedField.h"
#include "GroupIndex.h"
#include "StoredUtf8.h"

#include <QTextStream>

bool takeGroupOption(const QString& command, const QStringList& args, qsizetype& i, GroupOptions& options,
                     QString& problem)
{
    const QString& a = args[i];
    // The command is tested first, so the same words are left unclaimed for other commands.
    if (command != u"show" && command != u"convert") return false;
    if (a == u"--groups" && command == u"show") {
        options.list = true;
        return true;
    }
    if (a != u"--group" && a != u"--drop-group") return false;
    if (i + 1 >= args.size()) {
        problem = QStringLiteral("%1 takes a group name; \"%2\" names the services without one")
                      .arg(a, QStringView(NoGroupName));
        return true;
    }
    const QString& name = args[++i];
    // The filter works on UTF-8 bytes, where an empty array means no group.
    const QByteArray group = name == QStringView(NoGroupName) ? QByteArray() : name.toUtf8();
    if (a == u"--group")
        options.filter.keep(group);
    else
        options.filter.drop(group);
    return true;
}

void printGroups(const ServiceList& list, QTextStream& out)
{
    // GroupIndex keeps names and counts in parallel, so one index g serves both.
    const GroupIndex groups = GroupIndex::of(list);
    for (size_t g = 0; g < groups.names.size(); ++g)
        out << (groups.names[g].isEmpty() ? QStringView(NoGroupName).toString()
                                          : escapedField(StoredUtf8::decode(groups.names[g])))
            << '\t' << groups.counts[g] << '\n';
}
