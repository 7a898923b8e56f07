#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>

// Lays its first widget over the whole area, and each further one over it, inset by margins.
// Where the area is too small for an overlay's size hint, its margins give way in proportion,
// down to none; a smaller overlay than that is the overlay's own to scroll.
class OverlayLayout : public QLayout
{
public:
    explicit OverlayLayout(QWidget* parent);
    ~OverlayLayout() override;

    // The first one added fills the area; any later one is an overlay.
    void addOverlay(QWidget* widget, const QMargins& insets);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // Where an overlay of the size hint `wanted` goes in area with those insets.
    static QRect place(const QRect& area, const QMargins& insets, const QSize& wanted);

private:
    struct Entry
    {
        QLayoutItem* item;
        QMargins insets;
    };
    QList<Entry> m_entries;
};
