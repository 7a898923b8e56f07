#include "GridRows.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

// A model of rows and nothing else, which a header off the grid follows.
class HeaderRows : public QAbstractTableModel
{
public:
    HeaderRows(int rows, QObject* parent) : QAbstractTableModel(parent), m_rows(rows) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void setRows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

private:
    int m_rows;
};

GridRows::GridRows(QTableView& grid) : QObject(&grid), m_grid(grid)
{
    configure(*m_grid.verticalHeader());
}

void GridRows::configure(QHeaderView& header) const
{
    header.hide();
    // Fixed, uniform rows keep a list of a million services as quick to scroll as ten; tall
    // enough for the font's accents and descenders, 15 pixels at the least.
    const int rowHeight = std::max(15, m_grid.fontMetrics().height() + 1);
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setMinimumSectionSize(rowHeight);
    header.setDefaultSectionSize(rowHeight);
}

void GridRows::ready(int rows, std::function<void()> then)
{
    if (rows - m_grid.verticalHeader()->count() <= s_stepRows) return then();
    m_spare = new QHeaderView(Qt::Vertical, &m_grid);
    configure(*m_spare);
    m_spareRows = new HeaderRows(0, m_spare);
    m_spare->setModel(m_spareRows);
    m_target = rows;
    m_then = std::move(then);
    grow();
}

void GridRows::grow()
{
    if (!m_spare || !m_then) return;
    const int count = m_spareRows->rowCount();
    if (count == m_target) return std::exchange(m_then, {})();
    m_spareRows->setRows(std::min(m_target, count + s_stepRows));
    // Where each row starts is worked out on first use: with the last step, not in the take.
    if (m_spareRows->rowCount() == m_target) m_spare->sectionPosition(m_target - 1);
    QTimer::singleShot(0, this, &GridRows::grow);
}

void GridRows::replace(int rows, const std::function<void()>& change)
{
    if (!m_spare || m_then || m_spare->count() != rows) {
        dropSpare();
        return change();
    }
    QHeaderView* spare = std::exchange(m_spare, nullptr);
    QHeaderView* old = m_grid.verticalHeader();
    // Off the grid's model, the old header keeps its sections through the change; it goes
    // after it, and the grid would delete it at once.
    old->setModel(new HeaderRows(old->count(), old));
    old->setParent(nullptr);
    m_grid.setVerticalHeader(spare);
    change();
    spare->setModel(m_grid.model());
    spare->setSelectionModel(m_grid.selectionModel());
    delete std::exchange(m_spareRows, nullptr);
    old->deleteLater();
}

void GridRows::dropSpare()
{
    m_then = {};
    if (m_spare) m_spare->deleteLater();
    m_spare = nullptr;
}
