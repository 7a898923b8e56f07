#include "GroupCommands.h"

#include "GroupsPane.h"
#include "Session.h"

#include <QAction>
#include <QTreeView>

GroupCommands::GroupCommands(Session& session, GroupsPane& pane) : QObject(&session.window), m_pane(pane) {}

void GroupCommands::showPaneOn(QAction& toggle)
{
    m_toggle = &toggle;
    toggle.setCheckable(true);
    toggle.setChecked(!m_pane.isHidden());
}

void GroupCommands::togglePane()
{
    m_pane.setVisible(m_pane.isHidden());
    if (m_toggle) m_toggle->setChecked(!m_pane.isHidden());
    if (!m_pane.isHidden()) m_pane.view()->setFocus();
}
