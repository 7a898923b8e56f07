#pragma once

#include "CheckSettings.h"

#include <QStringList>

class Prompts;
class QTextStream;
class ServiceList;

// The options of kivora-cli check.
struct CheckOptions
{
    CheckSettings settings;
    bool dropDead = false;
    // --drop-dead-all: the dead services are dropped even when they are more than half the list.
    bool dropMostOfList = false;
};

// Takes args[i] (and its value, moving i on) when it is an option of check; problem is set when
// its value is wrong. False for an argument that is not one of check's options.
bool takeCheckOption(const QStringList& args, qsizetype& i, CheckOptions& options, QString& problem);

// Probes every stream and picon URL of the list and prints one tab-separated line per service on
// out, a summary on err; with dropDead, deletes the services whose stream is dead. False, with an
// error through prompts and the list as it was, when the check stopped for a fault on this
// machine's side, or when the dead services are more than half the list and dropMostOfList is
// not set: nothing may be written then.
bool checkList(ServiceList& list, const CheckOptions& options, QTextStream& out, QTextStream& err,
               Prompts& prompts);
