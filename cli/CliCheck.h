#pragma once

#include "CheckSettings.h"

#include <QStringList>

class QTextStream;
class ServiceList;

// The options of kivora-cli check.
struct CheckOptions
{
    CheckSettings settings;
    bool dropDead = false;
};

// Takes args[i] (and its value, moving i on) when it is an option of check; problem is set when
// its value is wrong. False for an argument that is not one of check's options.
bool takeCheckOption(const QStringList& args, qsizetype& i, CheckOptions& options, QString& problem);

// Probes every stream and picon URL of the list and prints one tab-separated line per service on
// out, a summary on err; with dropDead, deletes the services whose stream is dead.
void checkList(ServiceList& list, const CheckOptions& options, QTextStream& out, QTextStream& err);
