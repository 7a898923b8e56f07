#include "WidgetFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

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

WidgetFileChooser::WidgetFileChooser(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

QStringList WidgetFileChooser::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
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
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.FilterIndex - 1]);
    if (!settings.FileName.isEmpty()) dialog.selectFile(settings.FileName);
    OpenDialog1Show(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    settings.FileName = dialog.selectedFiles().constFirst();
    settings.FilterIndex = int(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0)) + 1;
    return true;
}

bool WidgetFileChooser::execute(SaveDialog& settings)
{
    QFileDialog dialog(m_mainWindow);
    prepare(dialog, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave, nameFilters(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    if (!settings.Folder.isEmpty()) dialog.setDirectory(settings.Folder);
    dialog.selectFile(settings.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    settings.FileName = dialog.selectedFiles().constFirst();
    settings.Folder = QFileInfo(settings.FileName).absolutePath();
    return true;
}

void WidgetFileChooser::OpenDialog1Show(QFileDialog& dialog) const
{
    // A dialog moved before it is shown keeps its place instead of being centred.
    if (m_mainWindow) dialog.move(m_mainWindow->frameGeometry().topLeft());
}
