#include "FilterBar.h"

#include "ServiceFilter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FilterBar::FilterBar(ServiceFilter& filter, QWidget* focusAfter, QWidget* parent)
    : QWidget(parent), m_filter(filter), m_focusAfter(focusAfter)
{
    setObjectName(QStringLiteral("FilterBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(new QLabel(QStringLiteral("Filter"), this));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("NxEd_filter"));
    m_edit->setPlaceholderText(QStringLiteral("Name or stream URL"));
    m_edit->setClearButtonEnabled(true);
    row->addWidget(m_edit, 1);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, &m_filter, &ServiceFilter::setText);
    hide();
}

void FilterBar::open()
{
    show();
    m_edit->setFocus();
    m_edit->selectAll();
}

void FilterBar::dismiss()
{
    m_edit->clear();
    hide();
    m_focusAfter->setFocus();
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
