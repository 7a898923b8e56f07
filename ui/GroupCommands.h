#pragma once

#include "BackgroundQuery.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

struct GroupIndex;
class GroupsPane;
class ListStep;
class QAction;
struct Session;

// The commands on the list's playlist groups, each one step of the history: keep the ticked
// groups only, rename (or merge) a group, move a group, set the group of the selected
// services, sort by group then name; and showing the Groups pane. Each works out its step
// off the window's thread, behind the progress box when it takes long, and runs only while
// the window is browsing.
class GroupCommands : public QObject
{
    Q_OBJECT
public:
    GroupCommands(Session& session, GroupsPane& pane);

    // The pane's Show/hide action follows the pane.
    void showPaneOn(QAction& toggle);

public slots:
    void togglePane();
    void keepTicked();
    void renameChosen();
    void rename(const QByteArray& group, const QString& newName);
    void moveChosenUp();
    void moveChosenDown();
    void move(const QByteArray& group, const QByteArray& before, bool atEnd);
    void setGroupOfSelected();
    void sortByGroup();

private:
    void pushMade(const QString& label, BackgroundQuery::MakeStep make);
    void moveChosen(int by);
    // Moves the group before the group placeBefore(index, its place) names (the count: to the
    // end; -1: nowhere), as one step.
    void pushGroupMove(const QByteArray& group, std::function<int(const GroupIndex&, int)> placeBefore);
    // The pane's count when it holds for the list as it is, else null: a command then counts.
    std::shared_ptr<const GroupIndex> knownGroups() const;
    bool browsing() const;

    Session& m_session;
    GroupsPane& m_pane;
    QAction* m_toggle = nullptr;
};
