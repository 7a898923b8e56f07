/*
 * Lays widgets over one another: the first item fills the whole area and alone decides the
 * layout's size hints, while later ones are placed above that area within their insets.
 */
#include "OverlayLayout.h"

#include <QWidget>

OverlayLayout::OverlayLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

OverlayLayout::~OverlayLayout()
{
    // The layout owns its items, but deleting a QWidgetItem leaves its widget alone.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void OverlayLayout::addOverlay(QWidget* widget, const QMargins& insets)
{
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), insets});
    invalidate();
}

void OverlayLayout::addItem(QLayoutItem* item)
{
    // An item added this way has no insets, so it covers the whole area.
    m_entries.append({item, QMargins()});
}

int OverlayLayout::count() const
{
    return int(m_entries.size());
}

QLayoutItem* OverlayLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* OverlayLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size()) return nullptr;
    return m_entries.takeAt(index).item;
}

QSize OverlayLayout::sizeHint() const
{
    return m_entries.isEmpty() ? QSize() : m_entries.first().item->sizeHint();
}

QSize OverlayLayout::minimumSize() const
{
    return m_entries.isEmpty() ? QSize() : m_entries.first().item->minimumSize();
}

QRect OverlayLayout::place(const QRect& area, const QMargins& insets, const QSize& wanted)
{
    // One direction: the two margins shrink alike until the overlay has what it wants.
    const auto span = [](int length, int before, int after, int want) {
        const int margins = before + after;
        // Returning here when there are no margins also keeps the division below from dividing by
        // zero.
        if (margins <= 0 || length - margins >= want) return std::pair{before, length - margins};
        const int room = std::max(0, length - want);
        // With length 100, margins 30 and 10 and 80 wanted, room is 20 and first is 15, so the
        // overlay spans 80 from 15. If 120 is wanted, room is 0 and it gets the full 100.
        const int first = before * room / margins;
        return std::pair{first, length - room};
    };
    const auto [left, width] = span(area.width(), insets.left(), insets.right(), wanted.width());
    const auto [top, height] = span(area.height(), insets.top(), insets.bottom(), wanted.height());
    return QRect(area.x() + left, area.y() + top, width, height);
}

void OverlayLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        QLayoutItem* item = m_entries[i].item;
        item->setGeometry(i == 0 ? rect : place(rect, m_entries[i].insets, item->sizeHint()));
    }
}
