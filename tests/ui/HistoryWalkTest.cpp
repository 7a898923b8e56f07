#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "RecordingPrompts.h"
#include "RowMoves.h"
#include "ServiceList.h"
#include "ServiceQueries.h"

#include <QTest>
#include <QUndoStack>
#include <numeric>
#include <random>

// Random walks through the history of a real list: every kind of step, undone and redone in
// any order, the whole list compared after each with the list as it stood at that place of
// the history. Built with AddressSanitizer and UBSan, a step that writes outside the list
// fails here even when the list happens to look right.

namespace {

struct Walk
{
    explicit Walk(unsigned seed) : random(seed)
    {
        std::vector<Service> services;
        for (int i = 0; i < 30; ++i)
            services.push_back(randomService());
        readServices(document, services);
        states.push_back(list().services());
    }

    ServiceList& list() { return document.services(); }
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    Service randomService()
    {
        const QString name = QString(QChar(u'a' + pick(4))) + QString::number(pick(3));
        return {pick(5) ? name : QString(), QStringLiteral("u:%1").arg(pick(20)), {}, pick(4) == 0};
    }
    // Some rows, ascending, none twice; at least one while the list has rows.
    std::vector<int> someRows()
    {
        std::vector<int> rows;
        for (int r = 0; r < list().RowCount(); ++r)
            if (pick(5) == 0) rows.push_back(r);
        if (rows.empty() && list().RowCount() > 0) rows.push_back(pick(list().RowCount()));
        return rows;
    }
    ListStep* randomStep()
    {
        const QString name = QStringLiteral("step");
        const int count = list().RowCount();
        switch (pick(7)) {
        case 0: {
            const std::vector<int> rows = someRows();
            return rows.empty() ? nullptr : RowsStep::removal(history, name, rows);
        }
        case 1:
            return RowsStep::insertion(history, name,
                                       StoredServices::single(pick(count + 1), randomService()));
        case 2: {
            StoredServices before, after;
            for (int row : someRows()) {
                before.add(row, list().texts(row));
                after.add(row, randomService());
            }
            return before.empty() ? nullptr
                                  : new ChangeStep(history, name, std::move(before), std::move(after));
        }
        case 3: {
            const std::vector<int> shown = someRows();
            const std::vector<int> rows = pick(2) ? shown : std::vector<int>{};
            return shiftStep(history, pick(2) ? QStringLiteral("Move Up") : QStringLiteral("Move Down"),
                             rows.empty() ? someRows() : rows, pick(2) ? 1 : -1,
                             rows.empty() ? nullptr : &shown);
        }
        case 4:
            return dropStep(history, QStringLiteral("Move"), someRows(), pick(count + 1));
        default: {
            if (count < 2) return nullptr;
            std::vector<int> order(static_cast<size_t>(count));
            std::iota(order.begin(), order.end(), 0);
            const std::vector<int> shown = someRows();
            const std::vector<int> sorted = nameSortOrder(list(), pick(2), &shown);
            for (size_t i = 0; i < sorted.size(); ++i)
                order[size_t(shown[i])] = sorted[i];
            return new OrderStep(history, name, std::move(order), {}, OrderStep::Kind::Sort);
        }
        }
    }

    std::mt19937 random;
    RecordingPrompts prompts;
    ListDocument document{prompts};
    ListHistory history{document};
    std::vector<std::vector<Service>> states; // the list at each place of the history
};

} // namespace

class HistoryWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPlaceOfTheHistoryGivesItsListBack_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void everyPlaceOfTheHistoryGivesItsListBack()
    {
        QFETCH(unsigned, seed);
        Walk w(seed);
        QUndoStack& stack = w.history.stack();
        for (int move = 0; move < 80; ++move) {
            switch (w.pick(4)) {
            case 0:
                w.history.undo();
                break;
            case 1:
                w.history.redo();
                break;
            default:
                if (ListStep* step = w.randomStep()) {
                    const int before = stack.index();
                    w.history.push(step);
                    // Moves merge with the step before them, and vanish when they cancel out.
                    if (stack.index() < before)
                        QVERIFY(w.list().services() == w.states[size_t(stack.index())]);
                    w.states.resize(size_t(stack.index()));
                    w.states.push_back(w.list().services());
                }
            }
            QVERIFY2(w.list().services() == w.states[size_t(stack.index())],
                     qPrintable(QString::number(move)));
        }
        QVERIFY(stack.count() <= ListHistory::StepLimit);
    }
};

QTEST_MAIN(HistoryWalkTest)
#include "HistoryWalkTest.moc"
