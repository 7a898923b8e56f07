#pragma once

#include <QObject>

class EditPanel;
class TForm_Main;

// The toolbar commands that change the service list in place. Each acts on the selected
// row; with rows but none selected, a command acts as on an empty list.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    // What Add proposes as the picon of a new service.
    static constexpr char PlaceholderPicon[] = "http://picons.example/placeholder.jpg";

    EditCommands(TForm_Main& window, EditPanel& panel);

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
    void moveSelected(int step);
    void recaseSelected(QString (*transform)(const QString&));

    TForm_Main& m_window;
    EditPanel& m_panel;
};
