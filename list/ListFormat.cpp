/*
 * Keeps one constant table of list formats and answers each question about them by walking it in
 * row order. Which function pointers a row sets decides whether it counts as read or saved, and
 * lookups narrow to those rows before they match a name or an extension, the first match winning.
 * The pointers handed out lead into the table itself, so they stay valid while the program runs
 * and can be compared by address. The functions for the open dialog all build the same groups of
 * rows by caption, which keeps their 1-based indexes in step.
 */
#include "ListFormat.h"

#include "CfgFile.h"
#include "M3uFile.h"
#include "TxtFile.h"
#include "VeltaFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using ListFormats::NoMaxSize;

// Row order is behaviour: it sets the order of menus and dialog entries and which row wins a
// shared extension. A row with a reader needs a name and an openCaption, and a row with a writer
// needs a saveName, because the lookups use them without a null check. m3u8 has a read row of its
// own, with the same reader as m3u, to set unmarkedUtf8.
const ListFormat kFormats[] = {
    {.name = "uiptv",
     .extensions = {"uiptv"},
     .openCaption = QT_TRANSLATE_NOOP("ListFormat", "Quobe Velta format"),
     .maxSize = VeltaFile::MaxFileSize,
     .readBytes = VeltaFile::FillAllFromUiptv,
     .saveName = "velta",
     .writeBytes = VeltaFile::Create_QBV,
     .losses = VeltaFile::losses,
     .save = {QT_TRANSLATE_NOOP("ListFormat", ".Uiptv (Quobe Velta)"), true, "Farlintex", "uiptv",
              QT_TRANSLATE_NOOP("ListFormat", "Quobe Velta Kivora|*.uiptv"), true}},
    {.name = "m3u",
     .extensions = {"m3u"},
     .openCaption = QT_TRANSLATE_NOOP("ListFormat", "M3u format"),
     .maxSize = NoMaxSize,
     .readLines = M3uFile::FillAllFromM3u,
     .readParts = {M3uFile::readPart, M3uFile::beginsEntry, M3uFile::EntryTagLength, true}},
    {.name = "m3u8",
     .extensions = {"m3u8"},
     .openCaption = QT_TRANSLATE_NOOP("ListFormat", "M3u format"),
     .maxSize = NoMaxSize,
     .readLines = M3uFile::FillAllFromM3u,
     .readParts = {M3uFile::readPart, M3uFile::beginsEntry, M3uFile::EntryTagLength, true},
     .unmarkedUtf8 = true},
    {.name = "cfg",
     .extensions = {"cfg"},
     .openCaption = QT_TRANSLATE_NOOP("ListFormat", "Quobe TM210 format"),
     .maxSize = NoMaxSize,
     .readLines = CfgFile::FillAllFromCFG,
     .saveName = "tm210",
     .writeLines = CfgFile::Create_210,
     .losses = CfgFile::losses,
     .save = {QT_TRANSLATE_NOOP("ListFormat", ".cfg (Quobe TM210)"), true, "", "cfg",
              QT_TRANSLATE_NOOP("ListFormat", "Quobe TM210 Kivora|*.cfg"), false}},
    {.name = "txt",
     .extensions = {"txt"},
     .openCaption = QT_TRANSLATE_NOOP("ListFormat", "Text format"),
     .maxSize = NoMaxSize,
     .readLines = TxtFile::FillAllFromTxt,
     .readParts = {TxtFile::readPart}},
    {.name = nullptr,
     .extensions = {"cfg"},
     .openCaption = nullptr,
     .maxSize = NoMaxSize,
     .saveName = "tm260",
     .writeLines = CfgFile::Create_260,
     .losses = CfgFile::losses,
     .save = {QT_TRANSLATE_NOOP("ListFormat", ".cfg (Quobe TM260)"), false, "", "cfg",
              QT_TRANSLATE_NOOP("ListFormat", "Quobe TM260 Kivora|*.cfg"), false}},
    // Exports for players, after the receivers' formats in the save menu.
    {.name = nullptr,
     .extensions = {"m3u", "m3u8"},
     .openCaption = nullptr,
     .maxSize = NoMaxSize,
     .saveName = "m3u",
     .writeFile = M3uFile::writePlaylist,
     .keepsWhole = M3uFile::keepsWhole,
     .save = {QT_TRANSLATE_NOOP("ListFormat", "M3U playlist"), false, "", "m3u",
              QT_TRANSLATE_NOOP("ListFormat", "M3U playlist|*.m3u;*.m3u8"), false}},
    {.name = nullptr,
     .extensions = {"m3u8"},
     .openCaption = nullptr,
     .maxSize = NoMaxSize,
     .saveName = "m3u8",
     .writeFile = M3uFile::writePlaylist,
     .keepsWhole = M3uFile::keepsWhole},
    {.name = nullptr,
     .extensions = {"txt"},
     .openCaption = nullptr,
     .maxSize = NoMaxSize,
     .saveName = "txt",
     .writeFile = TxtFile::writeTextList,
     .keepsWhole = TxtFile::keepsWhole,
     .save = {QT_TRANSLATE_NOOP("ListFormat", "Text list"), false, "", "txt",
              QT_TRANSLATE_NOOP("ListFormat", "Text list|*.txt"), false}},
};

// The text after the last dot of the file name, or an empty view.
QStringView extensionOf(const QString& path)
{
    // A dot before the last separator belongs to a folder: in "lists.d/file" the dot is at 5 and
    // the separator at 7, so there is no extension. The view returned points into path and must
    // not outlive it.
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype sep = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return dot < 0 || dot < sep ? QStringView() : QStringView(path).sliced(dot + 1);
}

// The list may be a temporary, since the pointer returned leads to a table row and not into the
// list.
const ListFormat* find(const QList<const ListFormat*>& formats, auto matches)
{
    for (const ListFormat* f : formats)
        if (matches(*f)) return f;
    return nullptr;
}

// The read formats grouped by open caption, in the order of the captions' first rows.
QList<QList<const ListFormat*>> openEntries()
{
    QList<QList<const ListFormat*>> entries;
    for (const ListFormat& f : kFormats) {
        if (!f.isRead()) continue;
        // Compares the caption's text, as equal literals need not share an address. The
        // untranslated text is used, so the grouping is the same in every language. The five read
        // rows give four entries, m3u and m3u8 sharing the second.
        auto same = std::find_if(entries.begin(), entries.end(), [&f](const QList<const ListFormat*>& e) {
            return qstrcmp(e.first()->openCaption, f.openCaption) == 0;
        });
        if (same == entries.end())
            entries.append({&f});
        else
            same->append(&f);
    }
    return entries;
}

QString joinedList(QStringList items, const char* lastJoin)
{
    // The last item is taken off only when there are two or more, so a single item comes back
    // alone and an empty list gives an empty text. With "or", the items a, b, c become "a, b or
    // c".
    const QString last = items.size() > 1 ? items.takeLast() : QString();
    QString text = items.join(QLatin1String(", "));
    if (!last.isEmpty())
        text +=
            QLatin1Char(' ') + QCoreApplication::translate("ListFormat", lastJoin) + QLatin1Char(' ') + last;
    return text;
}

} // namespace

bool ListFormat::hasExtension(QStringView ext) const
{
    // Slots of the array that a row leaves unset are null and are skipped. ext comes without its
    // dot.
    for (const char* e : extensions)
        if (e && ext.compare(QLatin1String(e), Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace ListFormats {

QList<const ListFormat*> readable()
{
    QList<const ListFormat*> out;
    for (const ListFormat& f : kFormats)
        if (f.isRead()) out << &f;
    return out;
}

QList<const ListFormat*> saveable()
{
    QList<const ListFormat*> out;
    for (const ListFormat& f : kFormats)
        if (f.isSaved()) out << &f;
    return out;
}

QList<const ListFormat*> saveMenu()
{
    QList<const ListFormat*> out = saveable();
    // Drops the row saved as m3u8, which has no caption; bySaveName still finds it.
    out.removeIf([](const ListFormat* f) { return !f->save.caption; });
    return out;
}

const ListFormat* byName(const QString& name)
{
    // Searching only read rows keeps the null names of the save-only rows out of the comparison.
    return find(readable(), [&name](const ListFormat& f) {
        return name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0;
    });
}

const ListFormat* bySaveName(const QString& name)
{
    return find(saveable(), [&name](const ListFormat& f) {
        return name.compare(QLatin1String(f.saveName), Qt::CaseInsensitive) == 0;
    });
}

const ListFormat* forPath(const QString& path)
{
    // Null when the path has no extension or no reader takes it, so the caller must check.
    const QStringView ext = extensionOf(path);
    return ext.isEmpty() ? nullptr
                         : find(readable(), [ext](const ListFormat& f) { return f.hasExtension(ext); });
}

const ListFormat* forSavePath(const QString& path)
{
    // Several saved rows share an extension and the first wins: "a.cfg" gives tm210, never tm260,
    // and "a.m3u8" gives the row saved as m3u.
    const QStringView ext = extensionOf(path);
    return ext.isEmpty() ? nullptr
                         : find(saveable(), [ext](const ListFormat& f) { return f.hasExtension(ext); });
}

QString openFilter()
{
    QStringList parts;
    for (const QList<const ListFormat*>& entry : openEntries()) {
        QStringList patterns;
        for (const ListFormat* f : entry)
            for (const char* e : f->extensions)
                if (e) patterns << QStringLiteral("*.") + QLatin1String(e);
        // Caption and patterns alternate in parts, so the final join yields the pairs the dialog
        // filter expects. A caption containing "|" would shift every pair after it.
        parts << QCoreApplication::translate("ListFormat", entry.first()->openCaption)
              << patterns.join(QLatin1Char(';'));
    }
    return parts.join(QLatin1Char('|'));
}

const ListFormat& openEntry(int filterIndex, const QString& path)
{
    const QList<QList<const ListFormat*>> entries = openEntries();
    // An index outside 1 to the number of entries falls back to the first entry.
    const QList<const ListFormat*>& entry =
        entries[filterIndex >= 1 && filterIndex <= entries.size() ? filterIndex - 1 : 0];
    const QStringView ext = extensionOf(path);
    const ListFormat* byExtension = find(entry, [ext](const ListFormat& f) { return f.hasExtension(ext); });
    // The chosen entry outranks the extension: with index 2, "a.m3u8" is read as m3u8 but "a.txt"
    // as m3u. The reference is to a table row, so it outlives the local groups.
    return byExtension && !ext.isEmpty() ? *byExtension : *entry.first();
}

int openIndex(const ListFormat& format)
{
    const QList<QList<const ListFormat*>> entries = openEntries();
    // Matches by address, so format must be a row of the table and not a copy. A save-only row
    // gives 0.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].contains(&format)) return int(i) + 1;
    return 0;
}

QString readExtensionsText()
{
    QStringList items;
    for (const ListFormat* f : readable())
        for (const char* e : f->extensions)
            if (e) items << QStringLiteral(".") + QLatin1String(e);
    // The macro only marks the word for translation; joinedList looks it up.
    return joinedList(items, QT_TRANSLATE_NOOP("ListFormat", "and"));
}

QStringList readNames()
{
    QStringList names;
    for (const ListFormat* f : readable())
        names << QLatin1String(f->name);
    return names;
}

QStringList saveNames()
{
    QStringList names;
    for (const ListFormat* f : saveable())
        names << QLatin1String(f->saveName);
    return names;
}

QString readNamesText(const char* lastJoin)
{
    // lastJoin is the untranslated word, looked up in the "ListFormat" context.
    return joinedList(readNames(), lastJoin);
}

QString saveNamesText(const char* lastJoin)
{
    return joinedList(saveNames(), lastJoin);
}

} // namespace ListFormats
