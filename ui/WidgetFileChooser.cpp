/*
 * Runs Qt's file dialogs for opening and saving, and carries the result back into the caller's
 * settings object. Both paths prepare the dialog alike, choose a starting folder, run it modally
 * and, only on acceptance, write the chosen name back and keep its folder in the store. Open and
 * Save keep their folders under separate keys.
 */
#include "WidgetFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

const char* const kOpenFolder = "Dialogs/OpenFolder";
const char* const kSaveFolder = "Dialogs/SaveFolder";

void prepare(QFileDialog& dialog, const QString& name, QFileDialog::AcceptMode mode,
             const QStringList& filters)
{
    dialog.setObjectName(name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // A typed name of a missing file is accepted and fails only when it is read.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setSizeGripEnabled(true);
}

} // namespace

WidgetFileChooser::WidgetFileChooser(QWidget* mainWindow, Store store)
    : m_mainWindow(mainWindow), m_store(std::move(store))
{
}

QString WidgetFileChooser::lastFolder(const char* key) const
{
    // Calling an empty std::function throws, so m_store is tested first; the store it returns may
    // be null as well.
    QSettings* store = m_store ? m_store() : nullptr;
    const QString folder = store ? store->value(QLatin1String(key)).toString() : QString();
    // A folder that has gone since is no place to start.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void WidgetFileChooser::keepFolder(const char* key, const QString& chosen) const
{
    if (QSettings* store = m_store ? m_store() : nullptr)
        store->setValue(QLatin1String(key), QFileInfo(chosen).absolutePath());
}

QStringList WidgetFileChooser::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last name without patterns is dropped: "A|*.a|B" gives only
    // "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(parts[i],
                                                 patterns.replace(QLatin1Char(';'), QLatin1Char(' ')));
    }
    return filters;
}

bool WidgetFileChooser::execute(OpenDialog& settings)
{
    QFileDialog dialog(m_mainWindow);
    const QStringList filters = nameFilters(settings.Filter);
    prepare(dialog, QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen, filters);
    // FilterIndex counts from 1, so 2 selects filters[1]; a value out of range leaves the dialog's
    // own choice.
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.FilterIndex - 1]);
    // A file name already given wins over the remembered folder.
    if (!settings.FileName.isEmpty())
        dialog.selectFile(settings.FileName);
    else if (const QString folder = lastFolder(kOpenFolder); !folder.isEmpty())
        dialog.setDirectory(folder);
    OpenDialog1Show(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    settings.FileName = dialog.selectedFiles().constFirst();
    keepFolder(kOpenFolder, settings.FileName);
    // Back to counting from 1: the third filter gives 3, and one not found (-1) is raised to 0 and
    // gives 1.
    settings.FilterIndex = int(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0)) + 1;
    return true;
}

bool WidgetFileChooser::execute(SaveDialog& settings)
{
    QFileDialog dialog(m_mainWindow);
    prepare(dialog, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave, nameFilters(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    // The store is asked only while Folder is empty. After a successful save Folder is set, so
    // later saves with the same settings start there.
    if (settings.Folder.isEmpty()) settings.Folder = lastFolder(kSaveFolder);
    if (!settings.Folder.isEmpty()) dialog.setDirectory(settings.Folder);
    dialog.selectFile(settings.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    settings.FileName = dialog.selectedFiles().constFirst();
    settings.Folder = QFileInfo(settings.FileName).absolutePath();
    keepFolder(kSaveFolder, settings.FileName);
    return true;
}

void WidgetFileChooser::OpenDialog1Show(QFileDialog& dialog) const
{
    // A dialog moved before it is shown keeps its place instead of being centred.
    if (m_mainWindow) dialog.move(m_mainWindow->frameGeometry().topLeft());
}
