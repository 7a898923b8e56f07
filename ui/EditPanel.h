#pragma once

#include "HeaderPanel.h"

#include <QMargins>

class LimitedLineEdit;
class QCheckBox;
class QPushButton;
class QTableView;
struct Service;
struct Session;

// The edit panel NxHp_edit over the grid, through which one service is added or edited.
// While it is shown the window is Editing: the toolbar and the grid are disabled, so the
// panel's Save and Cancel are the only ways back to Browsing. It edits the row it was opened
// for, whatever is selected by the time Save is pressed.
class EditPanel : public HeaderPanel
{
    Q_OBJECT
public:
    static constexpr int NameLimit = 40;
    // Its place over the grid: 10, 142, 693 x 267 in a window of the default size. In a
    // smaller one the margins give way first, then the fields and buttons scroll.
    static constexpr QMargins GridInsets{10, 83, 26, 78};
    static constexpr int UrlLimit = 1021;

    // While it is shown, toolbar and grid are disabled.
    EditPanel(Session& session, QWidget& toolbar, QTableView& grid);

    // Adding fills the empty row Add shows (pending in the history) and keeps the adult check
    // box's state; Editing loads it.
    enum class Purpose { Adding, Editing };

    // Browsing -> Editing for the service at row, with the fields loaded from `fields`.
    // Enter saves and Esc cancels, as the buttons do; Enter on a focused button presses it.
    void beginEditing(int row, const Service& fields, Purpose purpose);

    // Only emptiness is tested: a name of blanks passes, the picon URL is never tested.
    bool verifych();

public slots:
    void NxBu_IPTV_saveClick();
    void NxBu_IPTV_cancelClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Back to Browsing with row (if any) selected.
    void endEditing(int row);

    Session& m_session;
    QWidget& m_toolbar;
    QTableView& m_grid;
    LimitedLineEdit* m_name;
    LimitedLineEdit* m_url;
    LimitedLineEdit* m_picon;
    QCheckBox* m_adult;
    Purpose m_purpose = Purpose::Editing;
    int m_row = -1;
};
