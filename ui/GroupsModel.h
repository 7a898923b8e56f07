#pragma once

#include "GroupIndex.h"

#include <QAbstractTableModel>
#include <QSet>
#include <memory>

// The rows of the Groups pane: one per group of the list, in the order of first appearance,
// with its count and a check box, narrowed to the names that contain a search text. Ticks
// belong to names, so they outlast every new count of the list. A row can be renamed in
// place and dragged to another place; both are asked for, the list's history makes them.
class GroupsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColName = 0, ColCount = 1, ColumnCount = 2 };

    explicit GroupsModel(QObject* parent = nullptr);

    // The group of the services without one, as the pane names it.
    static QString noGroupName();
    // The name shown for a group's UTF-8 name, and back.
    static QString shownName(const QByteArray& name);

    void setIndex(std::shared_ptr<const GroupIndex> index);
    const GroupIndex& groups() const { return *m_index; }
    std::shared_ptr<const GroupIndex> sharedGroups() const { return m_index; }
    void setSearch(const QString& text);

    // The group of a row of the model, by its UTF-8 name.
    QByteArray nameAt(int row) const;
    int rowOf(const QByteArray& name) const;
    const QSet<QByteArray>& ticked() const { return m_ticked; }
    // The services of the ticked groups.
    qint64 tickedCount() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    void tickedChanged();
    // The user gave the group a new name.
    void renameRequested(const QByteArray& group, const QString& newName);
    // The group was dragged before another (an empty name with atEnd: after the last).
    void moveRequested(const QByteArray& group, const QByteArray& before, bool atEnd);

private:
    void narrow();

    std::shared_ptr<const GroupIndex> m_index;
    QString m_search;
    std::vector<int> m_shown; // groups, by their place in the index
    QSet<QByteArray> m_ticked;
};
