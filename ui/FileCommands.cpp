#include "FileCommands.h"

#include "FileAccess.h"
#include "Global.h"
#include "ListHistory.h"
#include "ListIO.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "ToolbarIcons.h"
#include "Unit_Main.h"
#include "WidgetFileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

namespace {

struct SaveItem
{
    SaveFormat format;
    const char* caption;
    bool hasIcon;
    void (FileCommands::*click)();
    const char* fileName;
    const char* defaultExt;
    const char* filter;
    bool showsPath; // whether the status strip shows the saved file
};

// The save menu, top to bottom.
constexpr SaveItem kSaveItems[] = {
    {SaveFormat::Velta, ".Uiptv (Quobe Velta)", true, &FileCommands::pop_veltaClick, "Farlintex", "uiptv",
     "Quobe Velta Kivora|*.uiptv", true},
    {SaveFormat::Tm210, ".cfg (Quobe TM210)", true, &FileCommands::pop_210Click, "", "cfg",
     "Quobe TM210 Kivora|*.cfg", false},
    {SaveFormat::Tm260, ".cfg (Quobe TM260)", false, &FileCommands::pop_260Click, "", "cfg",
     "Quobe TM260 Kivora|*.cfg", false},
};

constexpr int kSaveMenuIcon = 16;

} // namespace

FileCommands::FileCommands(TForm_Main& window)
    : QObject(&window), m_window(window), m_widgetChooser(std::make_unique<WidgetFileChooser>(&window)),
      m_chooser(m_widgetChooser.get()), Popup_Save(new QMenu(&window))
{
    OpenDialog1.Filter =
        QStringLiteral("Quobe Velta format|*.uiptv|M3u format|*.m3u|Quobe TM210 format|*.cfg|"
                       "Text format|*.txt");
    Popup_Save->setObjectName(QStringLiteral("Popup_Save"));
    for (const SaveItem& item : kSaveItems) {
        QAction* action = Popup_Save->addAction(QLatin1String(item.caption));
        if (item.hasIcon) action->setIcon(ToolbarIcons::icon(kSaveMenuIcon, window.style()));
        connect(action, &QAction::triggered, this, item.click);
    }
}

FileCommands::~FileCommands() = default;

ListContext FileCommands::listContext()
{
    Global& g = m_window.global();
    return ListContext{m_window.services(), m_window.prompts(), g.RawBuffer,
                       g.LineList,          g.MergeMode,        g.AdminMode};
}

void FileCommands::NxBu_openClick()
{
    m_window.global().MergeMode = false;
    OpenFile();
}

void FileCommands::btnsyncClick()
{
    // Set before the question, so it holds for the next read even when the user declines.
    m_window.global().MergeMode = true;
    OpenFile();
}

bool FileCommands::mayReplaceList()
{
    return !m_window.global().ListModified ||
           m_window.prompts().confirm(QStringLiteral("Current services will be loose, proceed anyway ? "));
}

void FileCommands::OpenFile()
{
    if (!mayReplaceList()) return;
    // The entry selected in the dialog decides the reader, whatever the file's extension.
    if (m_chooser->execute(OpenDialog1) &&
        !readListFile(OpenDialog1.FileName, ListFormat(OpenDialog1.FilterIndex)))
        return;
    m_window.setStatusText(QDir::toNativeSeparators(OpenDialog1.FileName));
}

void FileCommands::openDropped(const QString& path)
{
    const std::optional<ListFormat> format = listFormatFromPath(path);
    if (!format) {
        m_window.prompts().error(
            QStringLiteral("Cannot open file \"%1\". Only .uiptv, .m3u, .cfg and .txt files can be opened.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_window.global().MergeMode = false;
    if (!mayReplaceList()) return;
    // As if chosen in the open dialog, which starts from it next time.
    OpenDialog1.FileName = QFileInfo(path).absoluteFilePath();
    OpenDialog1.FilterIndex = int(*format);
    if (readListFile(OpenDialog1.FileName, *format))
        m_window.setStatusText(QDir::toNativeSeparators(OpenDialog1.FileName));
}

bool FileCommands::readListFile(const QString& path, ListFormat format)
{
    const std::optional<QByteArray> bytes = FileAccess::readAll(path, m_window.prompts());
    if (!bytes) return false;
    ListContext ctx = listContext();
    ListHistory& history = m_window.history();
    history.aboutToRead(ctx.MergeMode);
    const ReadOutcome outcome = readList(format, *bytes, ctx);
    history.read(QStringLiteral("Sync"));
    // A read abandoned before its report (a missing line) ends the command there.
    return outcome != ReadOutcome::Abandoned;
}

void FileCommands::NxBu_SaveClick()
{
    if (m_window.services().RowCount() <= 0) {
        m_window.prompts().error(QStringLiteral("Any services to save"));
        return;
    }
    // Closing the menu without a choice does nothing; an item runs its own save.
    Popup_Save->exec(m_window.frameGeometry().topLeft() + QPoint(60, 60));
}

void FileCommands::pop_veltaClick()
{
    saveAs(SaveFormat::Velta);
}

void FileCommands::pop_210Click()
{
    saveAs(SaveFormat::Tm210);
}

void FileCommands::pop_260Click()
{
    saveAs(SaveFormat::Tm260);
}

void FileCommands::saveAs(SaveFormat format)
{
    const SaveItem& item = *std::find_if(std::begin(kSaveItems), std::end(kSaveItems),
                                         [format](const SaveItem& i) { return i.format == format; });
    SaveDialog1.FileName = QLatin1String(item.fileName);
    SaveDialog1.DefaultExt = QLatin1String(item.defaultExt);
    SaveDialog1.Filter = QLatin1String(item.filter);
    if (!m_chooser->execute(SaveDialog1)) return;
    ListContext ctx = listContext();
    const QByteArray bytes = writeList(format, ctx);
    if (!FileAccess::writeAll(SaveDialog1.FileName, bytes, m_window.prompts())) return;
    m_window.global().ListModified = false;
    m_window.history().saved();
    emit m_window.listSaved();
    if (item.showsPath) m_window.setStatusText(QDir::toNativeSeparators(SaveDialog1.FileName));
}
