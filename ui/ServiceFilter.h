#pragma once

#include <QAbstractProxyModel>
#include <vector>

class ServiceList;

// What the grid shows of the list: every row, or while a filter text is set only the rows
// whose name, stream URL or group contains it. The rows shown are a plain list of row numbers, so a
// keystroke over a million services costs one pass over their texts, nothing per row kept.
// Without a filter every change of the list passes through as it is; while filtering, a
// change resets the view, rows added stay shown and rows taken go. A shown row stays shown
// wherever a move or sort puts it, and when an edit makes it stop matching, until the text
// changes: rows do not vanish under the user's hands.
// The grid's rows can be dragged; a drop asks for the move instead of making it.
class ServiceFilter : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit ServiceFilter(ServiceList& list, QObject* parent = nullptr);

    // An empty text shows every row.
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    bool isFiltering() const { return !m_text.isEmpty(); }
    // The list row shown as grid row row, and the grid row of a list row (-1: not shown).
    int listRow(int row) const;
    int gridRow(int listRow) const;
    // The list rows shown, ascending, while filtering; null when every row is shown.
    const std::vector<int>* shownRows() const { return isFiltering() ? &m_rows : nullptr; }

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // The grid's selected rows were dropped before list row `before` (the row count: at the end).
    void moveRequested(int before);

private:
    void connectList();
    void refilter(const std::vector<int>* within);
    void rowsChanged(int first, int count);
    // The shown rows follow a move of the list's block [first, last] before dest.
    void followMove(int first, int last, int dest);
    void followReorder(const std::vector<int>& order);

    ServiceList& m_list;
    QString m_text;
    std::vector<int> m_rows;  // ascending list rows, while filtering
    bool m_reordered = false; // the reset under way is a reorder the rows followed
};
