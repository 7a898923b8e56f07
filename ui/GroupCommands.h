#pragma once

#include <QObject>

class GroupsPane;
class QAction;
struct Session;

// The commands on the list's playlist groups: showing the Groups pane.
class GroupCommands : public QObject
{
    Q_OBJECT
public:
    GroupCommands(Session& session, GroupsPane& pane);

    // The pane's Show/hide action follows the pane.
    void showPaneOn(QAction& toggle);

public slots:
    void togglePane();

private:
    GroupsPane& m_pane;
    QAction* m_toggle = nullptr;
};
