#pragma once

#include "GroupFilter.h"

#include <QStringList>

class QTextStream;
class ServiceList;

// The group options of kivora-cli show and convert.
struct GroupOptions
{
    GroupFilter filter; // --group and --drop-group, applied to every FILE as it is read
    bool list = false;  // show --groups
};

// The name that stands for the services without a group.
inline constexpr char16_t NoGroupName[] = u"(no group)";

// Takes args[i] (and its value, moving i on) when it is a group option of the command; problem
// is set when its value is missing. False for an argument that is not one of them.
bool takeGroupOption(const QString& command, const QStringList& args, qsizetype& i, GroupOptions& options,
                     QString& problem);

// One "group<TAB>count" line per group, in the order of its first service, escaped as show's
// fields are; the services without a group are "(no group)".
void printGroups(const ServiceList& list, QTextStream& out);
