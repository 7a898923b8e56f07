#include "ListFormat.h"

std::optional<ListFormat> listFormatFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"uiptv")
        return ListFormat::Uiptv;
    if (n == u"m3u")
        return ListFormat::M3u;
    if (n == u"cfg")
        return ListFormat::Cfg;
    if (n == u"txt")
        return ListFormat::Txt;
    return std::nullopt;
}

std::optional<ListFormat> listFormatFromPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype sep = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    if (dot < 0 || dot < sep)
        return std::nullopt;
    return listFormatFromName(path.mid(dot + 1));
}

std::optional<SaveFormat> saveFormatFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"velta")
        return SaveFormat::Velta;
    if (n == u"tm210")
        return SaveFormat::Tm210;
    if (n == u"tm260")
        return SaveFormat::Tm260;
    return std::nullopt;
}
