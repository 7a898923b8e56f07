#pragma once

#include "BackgroundMatch.h"

#include <QAbstractProxyModel>
#include <memory>
#include <optional>
#include <vector>

class ServiceList;

// What the grid shows of the list: every row, or while a filter text is set only the rows
// whose name, stream URL or group contains it; while a group is chosen, only that group's. The rows shown are
// a plain list of row numbers. Each new text tests every row that may hold it; on a long list that runs off
// the window's thread, the rows found are shown as they come, and the next keystroke starts it afresh, so
// typing never waits for it. Without a filter every change of the list passes through as it
// is; while filtering, a change resets the view, rows added stay shown and rows taken go. A
// shown row stays shown wherever a move or sort puts it, and when an edit makes it stop
// matching, until the text changes: rows do not vanish under the user's hands. A change while
// the rows are being looked for stops the search, and it goes on from where it was.
// The grid's rows can be dragged; a drop asks for the move instead of making it.
class ServiceFilter : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit ServiceFilter(ServiceList& list, QObject* parent = nullptr);

    // A list of at most this many rows is searched at once, on the window's thread.
    static constexpr size_t InPlaceRows = 20'000;

    // An empty text shows every row.
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // A playlist group (UTF-8; empty: the services without one), or none for every group.
    void setGroup(const std::optional<QByteArray>& group);
    const std::optional<QByteArray>& group() const { return m_group; }
    bool isFiltering() const { return !m_text.isEmpty() || m_group.has_value(); }
    // Rows of the list are still to be tested against the text.
    bool isMatching() const { return m_matching; }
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
    // Rows the search found were added to those shown.
    void rowsFound();

private:
    void connectList();
    // Within a reset of the view, with no row shown: looks for the text from the first row, in
    // candidates alone when given.
    void restartMatch(std::shared_ptr<const std::vector<int>> candidates);
    void takeFound(const std::vector<int>& rows, int scannedTo, bool done);
    // A change of the list is coming: the search stops and goes on once the change is made.
    void pause();
    void queueResume();
    void resume();
    const QByteArray* groupWanted() const { return m_group ? &*m_group : nullptr; }
    void rowsChanged(int first, int count);
    // The shown rows follow a move of the list's block [first, last] before dest.
    void followMove(int first, int last, int dest);
    void followReorder(const std::vector<int>& order);

    ServiceList& m_list;
    QString m_text;
    std::optional<QByteArray> m_group;
    std::vector<int> m_rows;  // ascending list rows, while filtering
    bool m_reordered = false; // the reset under way is a reorder the rows followed
    BackgroundMatch m_match;
    bool m_matching = false;    // list rows from m_scanned on are still to be tested
    bool m_wasMatching = false; // so when the reset under way began
    int m_scanned = 0;          // every list row below it has been tested
    quint64 m_matchedAt = 0;    // the list's change count when the search began
    bool m_resumeQueued = false;
};
