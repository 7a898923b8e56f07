/*
 * Turns the toolbar's edit commands into steps on the list's history. The slots take the acted row
 * or the selected rows from the session, ask or complain through its prompts, and push a finished
 * step; the moves and the case commands share one helper each. Add and Edit settle nothing here:
 * they open the edit panel, whose Save or Cancel completes or drops the work. Search changes no
 * service and just selects the row it found.
 */
#include "EditCommands.h"

#include "BackgroundQuery.h"
#include "EditPanel.h"
#include "GridSelection.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "RowMoves.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"
#include "Session.h"
#include "TextCase.h"

#include <memory>

EditCommands::EditCommands(Session& session, EditPanel& panel)
    : QObject(&session.window), m_session(session), m_panel(panel)
{
}

void EditCommands::Butt_insClick()
{
    // The new service goes below the acted row. With index 2 acted on, pos is 3, and the proposal,
    // counting from 1, reads "Fake Channel #4".
    const int pos = m_session.selection.actedRow() + 1;
    ListHistory& history = m_session.history;
    // Shown (and selected) while the panel is open; Save makes the added service one step.
    history.showPending(RowsStep::insertion(history, tr("Add"), StoredServices::single(pos, {})));
    const int number = pos + 1;
    const Service proposal{QStringLiteral("Fake Channel #%1").arg(number),
                           QStringLiteral("http://LinktoFakeChannel#%1").arg(number),
                           QLatin1String(PlaceholderPicon), false};
    m_panel.beginEditing(pos, proposal, EditPanel::Purpose::Adding);
}

void EditCommands::Butt_modClick()
{
    ServiceList& list = m_session.services();
    const int row = m_session.selection.actedRow();
    if (row < 0) {
        m_session.prompts.error(tr("Any service to edit"));
        return;
    }
    list.setSelectedRow(row);
    m_panel.beginEditing(row, list.at(row), EditPanel::Purpose::Editing);
}

void EditCommands::Butt_cancClick()
{
    // Not const, as the rows are moved into the removal step at the end; the question needs their
    // count and so is built before that.
    std::vector<int> rows = m_session.selection.selectedRows();
    if (rows.empty()) {
        m_session.prompts.error(tr("Any services to delete"));
        return;
    }
    const QString question =
        rows.size() == 1 ? tr("Are you sure to delete selected IPTV service ? ")
                         : tr("Are you sure to delete the %1 selected IPTV services ? ").arg(rows.size());
    if (!m_session.prompts.confirm(question)) return;
    // Selects the row that takes the first one's place, or the new last row.
    m_session.history.push(RowsStep::removal(m_session.history, tr("Delete"), std::move(rows)));
}

void EditCommands::NxBu_upClick()
{
    moveSelected(-1, tr("Move Up"));
}

void EditCommands::NxBu_downClick()
{
    moveSelected(+1, tr("Move Down"));
}

void EditCommands::moveSelected(int step, const QString& name)
{
    // Beyond either end nothing moves and nothing changes.
    if (ListStep* move = shiftStep(m_session.history, name, m_session.selection.selectedRows(), step,
                                   m_session.filter.shownRows()))
        m_session.history.push(move);
}

void EditCommands::btncapitalizeClick()
{
    recaseSelected(CapitalizeWords, tr("Capitalize"));
}

void EditCommands::btnuppercaseClick()
{
    recaseSelected(AsciiUpperCase, tr("Upper Case"));
}

void EditCommands::btnlowercaseClick()
{
    recaseSelected(AsciiLowerCase, tr("Lower Case"));
}

void EditCommands::recaseSelected(QString (*transform)(const QString&), const QString& name)
{
    const ServiceList& list = m_session.services();
    const std::vector<int> rows = m_session.selection.selectedRows();
    // names[i] is the new name for rows[i], so both must keep the same order and length. Only the
    // transform and the step's name differ between the three case commands.
    std::vector<QString> names;
    names.reserve(rows.size());
    for (int row : rows)
        names.push_back(transform(list.at(row).name));
    // The step can come back null, in which case the history stays as it was.
    if (ChangeStep* step = ChangeStep::renaming(m_session.history, name, rows, names))
        m_session.history.push(step);
}

void EditCommands::btnsearchClick()
{
    const QString text = m_session.prompts.inputText(QStringLiteral("KIVORA"), tr("Service name "));
    const ServiceList& list = m_session.services();
    // The shared pointer keeps the result alive for both lambdas, even if they run after this
    // function has returned; -1 stands for no match.
    auto found = std::make_shared<int>(-1);
    BackgroundQuery::run(
        &m_session.window, list, tr("Searching"),
        [&list, text, found](const std::atomic<bool>& cancelled) {
            *found = firstRowBeginningWith(list, text, &cancelled);
        },
        [this, found] {
            if (*found < 0) {
                m_session.prompts.warning(tr("Service not found"));
                return;
            }
            m_session.services().setSelectedRow(*found);
            m_session.services().ScrollToRow(*found);
        });
}
