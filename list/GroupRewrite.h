#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

struct ServiceTexts;

// A service given another playlist group, written where its entry had one: its group-title
// value, else its "#EXTGRP:" line. A service without either (one read from a receiver's list
// too) gets a group-title attribute. The empty group takes the service out of its group.
namespace GroupRewrite {

// Why a group cannot be called name (a double quote would end the attribute's value, a line
// break the line); empty when it can.
QString faultInName(const QString& name);

// The compact extras of the service in the group, appended to out.
void extrasInGroup(const ServiceTexts& service, QByteArrayView group, std::string& out);

} // namespace GroupRewrite
