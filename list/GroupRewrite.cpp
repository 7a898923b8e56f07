#include "GroupRewrite.h"

#include <QCoreApplication>

#include "PlaylistExtras.h"
#include "ServiceRecord.h"

#include <cctype>
#include <string_view>

namespace GroupRewrite {
namespace {

constexpr std::string_view kTitle = " group-title=\"";
constexpr std::string_view kGluedTitle = "group-title=\""; // right after the duration
constexpr std::string_view kGroupLine = "\n#EXTGRP:";
constexpr std::string_view kPlainInfo = "-1,";

// Rewrites the value of the info part's first group-title; false when it has none.
bool rewriteTitle(std::string& plain, std::string_view group)
{
    const size_t infoEnd = std::min(plain.find('\n'), plain.size());
    const std::string_view info = std::string_view(plain).substr(0, infoEnd);
    size_t tag = info.find(kTitle);
    size_t value = tag + kTitle.size();
    if (tag == std::string_view::npos) {
        tag = info.find(kGluedTitle);
        if (tag == std::string_view::npos || tag == 0 ||
            !std::isdigit(static_cast<unsigned char>(info[tag - 1])))
            return false;
        value = tag + kGluedTitle.size();
    }
    const size_t close = plain.find('"', value);
    if (close == std::string::npos || close > infoEnd) return false;
    if (group.empty())
        plain.erase(tag, close + 1 - tag);
    else
        plain.replace(value, close - value, group);
    return true;
}

// Rewrites the first "#EXTGRP:" line; false when there is none.
bool rewriteGroupLine(std::string& plain, std::string_view group)
{
    const size_t line = plain.find(kGroupLine);
    if (line == std::string::npos) return false;
    const size_t value = line + kGroupLine.size();
    const size_t end = std::min(plain.find('\n', value), plain.size());
    if (group.empty())
        plain.erase(line, end - line);
    else
        plain.replace(value, end - value, group);
    return true;
}

void addTitle(std::string& plain, std::string_view group)
{
    const size_t infoEnd = std::min(plain.find('\n'), plain.size());
    std::string title(kTitle);
    title.append(group);
    title += '"';
    if (infoEnd == 0) {
        // The plain "#EXTINF:-1," an entry without extras stands for.
        plain.insert(0, "-1" + title + ",");
        return;
    }
    // The info part ends with the comma before the name.
    const size_t comma = plain[infoEnd - 1] == ',' ? infoEnd - 1 : infoEnd;
    plain.insert(comma, title);
}

} // namespace

QString faultInName(const QString& name)
{
    if (name.contains(QLatin1Char('"')))
        return QCoreApplication::translate("GroupRewrite", "A group name can not hold a double quote");
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return QCoreApplication::translate("GroupRewrite",
                                               "A group name can not hold a line break or a tab");
    return {};
}

void extrasInGroup(const ServiceTexts& service, QByteArrayView group, std::string& out)
{
    std::string plain;
    PlaylistExtras::expand(service.extras, service.name, plain);
    const std::string_view value(group.data(), size_t(group.size()));
    if (!rewriteTitle(plain, value) && !rewriteGroupLine(plain, value) && !value.empty())
        addTitle(plain, value);
    // The plain info line alone is no extra, as the reader keeps it.
    if (plain == kPlainInfo) plain.clear();
    PlaylistExtras::compact(QByteArrayView(plain.data(), qsizetype(plain.size())), service.name, out);
}

} // namespace GroupRewrite
