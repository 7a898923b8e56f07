/*
 * Lets the user pick a file and a format, then passes both on to be read or written. Open, Sync,
 * dropped files and recent files first settle the merge mode and whether unsaved changes may be
 * lost, and then meet in readListFile, whose follow-up remembers and shows the path after the
 * read. Saves meet in saveAs, whichever menu item or pop_ slot starts them. The two dialog records
 * live as long as the object, so a choice carries over to the next dialog.
 */
#include "FileCommands.h"

#include "FileWork.h"
#include "Global.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "Prompts.h"
#include "SaveLossBox.h"
#include "ServiceList.h"
#include "Session.h"
#include "ToolbarIcons.h"
#include "UrlCommands.h"
#include "WidgetFileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

constexpr int kSaveMenuIcon = 16;

// The settings store, opened after the commands are made; what the dialogs and the recent
// files remember goes there.
std::function<QSettings*()> settingsOf(const Session& session)
{
    // The pointer is read at each call, so a store opened later is found; the captured reference
    // needs the session's settings to outlive the chooser and the recent files.
    return [&global = session.settings] { return global.SettingsRegistry; };
}

} // namespace

FileCommands::FileCommands(Session& session)
    : QObject(&session.window), m_session(session),
      m_widgetChooser(std::make_unique<WidgetFileChooser>(&session.window, settingsOf(session))),
      m_chooser(m_widgetChooser.get()), m_recent(settingsOf(session)), Popup_Save(new QMenu(&session.window)),
      m_urls(new UrlCommands(session, *this))
{
    OpenDialog1.Filter = ListFormats::openFilter();
    Popup_Save->setObjectName(QStringLiteral("Popup_Save"));
    for (const ListFormat* format : ListFormats::saveMenu()) {
        QAction* action =
            Popup_Save->addAction(QCoreApplication::translate("ListFormat", format->save.caption));
        if (format->save.hasIcon) action->setIcon(ToolbarIcons::icon(kSaveMenuIcon));
        // The item keeps a pointer to its format, not a copy, so the format must last as long as
        // the menu.
        connect(action, &QAction::triggered, this, [this, format] { saveAs(*format); });
    }
}

FileCommands::~FileCommands() = default;

void FileCommands::NxBu_openClick()
{
    // The document keeps the mode from one read to the next, so a Sync given up half-way would
    // otherwise turn this Open into a merge.
    m_session.document.setMergeMode(false);
    OpenFile();
}

void FileCommands::btnsyncClick()
{
    // Set before the question, so it holds for the next read even when the user declines.
    m_session.document.setMergeMode(true);
    OpenFile();
}

void FileCommands::OpenFile()
{
    if (!m_session.document.mayLoseChanges(ListDocument::proceedQuestion())) return;
    if (!m_chooser->execute(OpenDialog1)) {
        m_session.showPath(QDir::toNativeSeparators(OpenDialog1.FileName));
        return;
    }
    // The entry selected in the dialog decides the reader, whatever the file's extension.
    readListFile(OpenDialog1.FileName, ListFormats::openEntry(OpenDialog1.FilterIndex, OpenDialog1.FileName));
}

void FileCommands::openDropped(const QString& path)
{
    // Tested first: a file of an unknown kind changes neither the merge mode nor the dialog's
    // record.
    const ListFormat* format = ListFormats::forPath(path);
    if (!format) {
        m_session.prompts.error(tr("Cannot open file \"%1\". Only %2 files can be opened.")
                                    .arg(QDir::toNativeSeparators(path), ListFormats::readExtensionsText()));
        return;
    }
    m_session.document.setMergeMode(false);
    if (!m_session.document.mayLoseChanges(ListDocument::proceedQuestion())) return;
    // As if chosen in the open dialog, which starts from it next time.
    OpenDialog1.FileName = QFileInfo(path).absoluteFilePath();
    OpenDialog1.FilterIndex = ListFormats::openIndex(*format);
    readListFile(OpenDialog1.FileName, *format);
}

void FileCommands::showRecentFiles()
{
    QMenu menu(&m_session.window);
    menu.setObjectName(QStringLiteral("recentFiles"));
    const QStringList paths = m_recent.existing();
    if (paths.isEmpty()) menu.addAction(tr("No recent files"))->setEnabled(false);
    for (const QString& path : paths)
        menu.addAction(QDir::toNativeSeparators(path))->setData(path);
    // Where the save menu opens, so a key press finds it at the same place.
    const QAction* chosen = menu.exec(m_session.window.frameGeometry().topLeft() + QPoint(60, 60));
    // An entry shows native separators but carries the stored path as its data. The "No recent
    // files" entry carries none, so it never reaches openDropped.
    if (chosen && chosen->data().isValid()) openDropped(chosen->data().toString());
}

void FileCommands::readListFile(const QString& path, const ListFormat& format)
{
    // path is captured by copy, as the lambda runs when the read is over. A file that failed to
    // read is thus not remembered.
    readList(ReadSource::file(path), format, [this, path] {
        m_recent.remember(path);
        m_session.showPath(QDir::toNativeSeparators(path));
    });
}

void FileCommands::readList(ReadSource source, const ListFormat& format, std::function<void()> whenRead)
{
    FileWork::read(m_session, std::move(source), format, true,
                   [this, whenRead = std::move(whenRead)](std::optional<ReadResult> result) {
                       // A read cancelled, failed or abandoned before its report (a missing line) ends
                       // the command there.
                       if (!result || *result == ReadResult::Failed || *result == ReadResult::Abandoned)
                           return;
                       // The notes come first and whenRead() last, so a file's path is remembered
                       // and shown after both.
                       if (const QString& passedOver = m_session.document.passedOverText();
                           !passedOver.isEmpty())
                           m_session.prompts.information(passedOver);
                       if (const QString& nul = m_session.document.nulText(); !nul.isEmpty())
                           m_session.prompts.information(nul);
                       whenRead();
                   });
}

void FileCommands::NxBu_SaveClick()
{
    if (m_session.services().RowCount() <= 0) {
        m_session.prompts.error(tr("Any services to save"));
        return;
    }
    // Closing the menu without a choice does nothing; an item runs its own save.
    Popup_Save->exec(m_session.window.frameGeometry().topLeft() + QPoint(60, 60));
}

void FileCommands::pop_veltaClick()
{
    // The name has to be one ListFormats knows for saving, since the result is dereferenced
    // without a test; the same goes for the two slots below.
    saveAs(*ListFormats::bySaveName(QStringLiteral("velta")));
}

void FileCommands::pop_210Click()
{
    saveAs(*ListFormats::bySaveName(QStringLiteral("tm210")));
}

void FileCommands::pop_260Click()
{
    saveAs(*ListFormats::bySaveName(QStringLiteral("tm260")));
}

void FileCommands::saveAs(const ListFormat& format)
{
    // These are set anew each time, because a confirmed dialog overwrites FileName with the full
    // path chosen. Folder is left alone, so the next dialog starts there.
    SaveDialog1.FileName = QLatin1String(format.save.fileName);
    SaveDialog1.DefaultExt = QLatin1String(format.save.defaultExt);
    SaveDialog1.Filter = QCoreApplication::translate("ListFormat", format.save.filter);
    if (!m_chooser->execute(SaveDialog1)) return;
    const QString path = SaveDialog1.FileName;
    // path is a copy because SaveDialog1 may change before the save ends; format is held by
    // reference and must outlive the save.
    FileWork::save(m_session, path, format, [this, path, &format](bool saved) {
        if (!saved) return;
        showSaveLosses(m_session.document, m_session.prompts);
        if (format.save.showsPath) m_session.showPath(QDir::toNativeSeparators(path));
    });
}
