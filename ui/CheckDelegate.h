#pragma once

#include <QStyledItemDelegate>

class CheckResults;
class ServiceList;

// Shows the last check in the grid: each row takes the colour of its stream's status (dead red,
// blocked amber, unchecked grey, alive none), the Picon cell that of a picon that is not alive,
// and the row's tooltip gives the reasons.
class CheckDelegate : public QStyledItemDelegate
{
public:
    CheckDelegate(const CheckResults& results, const ServiceList& list, QObject* parent = nullptr);

    // Qt::BackgroundRole (a QBrush) and Qt::ToolTipRole (a text) of a cell; none without a result.
    QVariant checkData(const QModelIndex& index, int role) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const CheckResults& m_results;
    const ServiceList& m_list;
};
