#include "EditCommands.h"

#include "EditPanel.h"
#include "ListDocument.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "TextCase.h"
#include "Unit_Main.h"

EditCommands::EditCommands(TForm_Main& window, EditPanel& panel)
    : QObject(&window), m_window(window), m_panel(panel)
{
}

void EditCommands::Butt_insClick()
{
    ServiceList& list = m_window.services();
    const int pos = list.SelectedRow() + 1;
    list.InsertRow(pos);
    list.setSelectedRow(pos);
    const int number = pos + 1;
    const Service proposal{QStringLiteral("Fake Channel #%1").arg(number),
                           QStringLiteral("http://LinktoFakeChannel#%1").arg(number),
                           QLatin1String(PlaceholderPicon), false};
    m_panel.beginEditing(number, proposal, false);
}

void EditCommands::Butt_modClick()
{
    const ServiceList& list = m_window.services();
    const int row = list.SelectedRow();
    if (row < 0) {
        m_window.prompts().error(QStringLiteral("Any service to edit"));
        return;
    }
    m_panel.beginEditing(row + 1, list.at(row), true);
}

void EditCommands::Butt_cancClick()
{
    ServiceList& list = m_window.services();
    const int row = list.SelectedRow();
    if (row < 0) {
        m_window.prompts().error(QStringLiteral("Any services to delete"));
        return;
    }
    if (!m_window.prompts().confirm(QStringLiteral("Are you sure to delete selected IPTV service ? ")))
        return;
    list.DeleteRow(row); // selects the row that takes its place, or the new last row
    m_window.document().markModified();
}

void EditCommands::NxBu_upClick()
{
    moveSelected(-1);
}

void EditCommands::NxBu_downClick()
{
    moveSelected(+1);
}

void EditCommands::moveSelected(int step)
{
    ServiceList& list = m_window.services();
    const int row = list.SelectedRow();
    // Beyond either end the list refuses the move and nothing changes.
    if (row < 0 || !list.MoveRow(row, row + step)) return;
    list.setSelectedRow(row + step);
    list.ScrollToRow(row + step);
    m_window.document().markModified();
}

void EditCommands::btncapitalizeClick()
{
    recaseSelected(CapitalizeWords);
}

void EditCommands::btnuppercaseClick()
{
    recaseSelected(AsciiUpperCase);
}

void EditCommands::btnlowercaseClick()
{
    recaseSelected(AsciiLowerCase);
}

void EditCommands::recaseSelected(QString (*transform)(const QString&))
{
    ServiceList& list = m_window.services();
    const int row = list.SelectedRow();
    if (row >= 0)
        list.setCellText(ServiceList::ColName, row, transform(list.cellText(ServiceList::ColName, row)));
}

void EditCommands::btnsearchClick()
{
    const QString text =
        m_window.prompts().inputText(QStringLiteral("KIVORA"), QStringLiteral("Service name "));
    if (!m_window.services().SearchNext(text))
        m_window.prompts().warning(QStringLiteral("Service not found"));
}
