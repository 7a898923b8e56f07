/*
 * Turns check results into cell colours and tooltips without touching the model. Painting and
 * tooltip requests both go through checkData, which maps the cell to a list row, looks up the
 * results for that row's service and answers for the role asked. Where it has no answer, the
 * standard delegate's behaviour stands. Both the results and the list are held by reference, so
 * they must outlive the delegate.
 */
#include "CheckDelegate.h"

#include "CheckResults.h"
#include "ServiceList.h"

#include <QCoreApplication>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QBrush>
#include <QHelpEvent>
#include <QToolTip>

namespace {

QVariant brushFor(LinkStatus status)
{
    switch (status) {
    case LinkStatus::Dead:
        return QBrush(QColor(255, 196, 196));
    case LinkStatus::Blocked:
        return QBrush(QColor(255, 222, 150));
    case LinkStatus::Unchecked:
        return QBrush(QColor(216, 216, 216));
    case LinkStatus::Alive:
        break;
    }
    // An invalid variant means no mark, so an alive stream keeps the grid's normal background.
    return {};
}

// r must hold a value, which checkData tests before each call. what is a variable here, so its
// texts are marked for translation where they are passed in.
QString line(const char* what, const std::optional<ProbeResult>& r)
{
    // The status and a fixed reason come from the check in English, as kivora-cli prints them.
    QString text = QCoreApplication::translate("CheckDelegate", what) + QLatin1String(": ") +
                   QCoreApplication::translate("LinkStatus", linkStatusName(r->status).toLatin1());
    if (!r->reason.isEmpty())
        text += QLatin1String(", ") + QCoreApplication::translate("ProbeVerdict", r->reason.toUtf8());
    return text;
}

} // namespace

CheckDelegate::CheckDelegate(const CheckResults& results, const ServiceList& list, QObject* parent)
    : QStyledItemDelegate(parent), m_results(results), m_list(list)
{
}

QVariant CheckDelegate::checkData(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_results.isEmpty()) return {};
    // The grid may show a filtered list: its row is not the list's.
    const auto* shown = qobject_cast<const QAbstractProxyModel*>(index.model());
    const int row = shown ? shown->mapToSource(index).row() : index.row();
    if (row < 0 || row >= m_list.RowCount()) return {};
    const Service& s = m_list.at(row);
    const std::optional<ProbeResult> stream = m_results.stream(s), picon = m_results.picon(s);
    if (role == Qt::BackgroundRole) {
        // A bad picon overrides the stream's colour in its own cell only. With a dead stream and a
        // blocked picon the row is red and the Picon cell amber; with an alive picon that cell
        // falls through and turns red too.
        if (index.column() == ServiceList::ColPicon && picon && picon->status != LinkStatus::Alive)
            return brushFor(picon->status);
        return stream ? brushFor(stream->status) : QVariant();
    }
    if (role == Qt::ToolTipRole) {
        QStringList lines;
        if (stream) lines << line(QT_TRANSLATE_NOOP("CheckDelegate", "Stream"), stream);
        if (picon) lines << line(QT_TRANSLATE_NOOP("CheckDelegate", "Picon"), picon);
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    return {};
}

bool CheckDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = checkData(index, Qt::ToolTipRole).toString();
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view);
            return true;
        }
    }
    // Without a result to tell of, the base class still shows the tooltip the model may supply.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void CheckDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class fills the option from the model and has to run first, or it could overwrite
    // the brush and text colour set below.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant background = checkData(index, Qt::BackgroundRole);
    if (!background.isValid()) return;
    option->backgroundBrush = background.value<QBrush>();
    // The marks are light in every theme; a dark theme's light text would vanish on them.
    option->palette.setColor(QPalette::Text, Qt::black);
}
