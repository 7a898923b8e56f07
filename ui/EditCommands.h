#pragma once

#include <QObject>
#include <QString>

class EditPanel;
struct Session;

// The toolbar commands that change the service list in place. Delete, the moves and the case
// commands act on every selected row, Add and Edit on one; with rows but none selected, a
// command acts as on an empty list. Each change is one step of the list's history.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    // What Add proposes as the picon of a new service.
    static constexpr char PlaceholderPicon[] = "http://picons.example/placeholder.jpg";

    EditCommands(Session& session, EditPanel& panel);

public slots:
    void Butt_insClick();
    void Butt_modClick();
    void Butt_cancClick();
    void NxBu_upClick();
    void NxBu_downClick();
    void btncapitalizeClick();
    void btnuppercaseClick();
    void btnlowercaseClick();
    void btnsearchClick();

private:
    void moveSelected(int step, const QString& name);
    void recaseSelected(QString (*transform)(const QString&), const QString& name);

    Session& m_session;
    EditPanel& m_panel;
};
