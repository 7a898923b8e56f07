#pragma once

#include <QWidget>

class GroupFill;
class GroupsModel;
class QLabel;
class QLineEdit;
class QTreeView;
class ServiceFilter;
class ServiceList;

// The Groups pane beside the grid: a search field, one row per group with its count and a
// check box, and a footer that sets the ticked services against the receivers' limits. A
// click on a group shows its services alone in the grid; a click on it again (or Esc, or
// hiding the pane) shows every service. Counted only while shown.
class GroupsPane : public QWidget
{
    Q_OBJECT
public:
    // adminMode: whether the receivers' raised limits hold.
    GroupsPane(ServiceList& list, ServiceFilter& filter, const bool& adminMode, QWidget* parent);

    GroupsModel& model() const { return *m_model; }
    QTreeView* view() const { return m_view; }
    QLineEdit* search() const { return m_search; }
    QLabel* footer() const { return m_footer; }
    GroupFill& fill() const { return *m_fill; }
    // The group chosen (its UTF-8 name), if any.
    bool hasChosen() const;
    QByteArray chosen() const;
    // Starts renaming the chosen group in place.
    void renameChosen();

    // The footer's words for a count of ticked services.
    static QString budgetText(qint64 ticked, bool adminMode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void choose(const QModelIndex& index);
    void clearChoice();
    void showBudget();

    ServiceFilter& m_filter;
    const bool& m_adminMode;
    GroupsModel* m_model;
    GroupFill* m_fill;
    QLineEdit* m_search;
    QTreeView* m_view;
    QLabel* m_footer;
};
