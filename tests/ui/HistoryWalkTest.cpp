#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "RecordingPrompts.h"
#include "RowMoves.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "ServiceQueries.h"

#include <QCoreApplication>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <numeric>
#include <random>

// Random walks through the history of a real list: every kind of step, undone and redone in
// any order, the whole list compared after each with the list as it stood at that place of
// the history. Built with AddressSanitizer and UBSan, a step that writes outside the list
// fails here even when the list happens to look right. The filter searches a long list while
// the steps change it; under ThreadSanitizer a read of the list that races a change fails.

namespace {

struct Walk
{
    explicit Walk(unsigned seed, int rows = 30) : random(seed)
    {
        std::vector<Service> services;
        for (int i = 0; i < rows; ++i)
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
            return RowsStep::insertion(
                history, name,
                StoredServices::single(pick(count + 1),
                                       keepTexts ? Service{"zz", "zz", {}, false} : randomService()));
        case 2: {
            if (keepTexts) return nullptr;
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
    // Steps never change a service's texts, and add only services "zz" with URL "zz".
    bool keepTexts = false;
    RecordingPrompts prompts;
    ListDocument document{prompts};
    ListHistory history{document};
    std::vector<std::vector<Service>> states; // the list at each place of the history
};

void addSeeds(unsigned count)
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= count; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

} // namespace

class HistoryWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPlaceOfTheHistoryGivesItsListBack_data() { addSeeds(40); }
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

    // Each search ends having found every row that holds its text, though steps moved, took
    // and added rows under it, and shows no other row than those added meanwhile.
    void theFilterFindsEveryRowWhileStepsChangeTheList_data() { addSeeds(3); }
    void theFilterFindsEveryRowWhileStepsChangeTheList()
    {
        QFETCH(unsigned, seed);
        Walk w(seed, 100'000);
        w.keepTexts = true;
        ServiceFilter filter(w.list());
        const QString texts[] = {"a1", "u:1", "b", "2"};
        for (int round = 0; round < 6; ++round) {
            filter.setText(texts[w.pick(4)]);
            for (int change = 0; change < 5; ++change) {
                if (ListStep* step = w.randomStep()) w.history.push(step);
                for (int i = w.pick(3); i > 0; --i)
                    QCoreApplication::processEvents();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!filter.isMatching(), 60000);
            const std::vector<int> found = rowsContaining(w.list(), filter.text());
            std::vector<int> shown;
            for (int r = 0; r < filter.rowCount(); ++r)
                shown.push_back(filter.listRow(r));
            QVERIFY(std::includes(shown.begin(), shown.end(), found.begin(), found.end()));
            for (int row : shown)
                if (!std::binary_search(found.begin(), found.end(), row))
                    QCOMPARE(w.list().cellText(ServiceList::ColName, row), QStringLiteral("zz"));
        }
    }
};

QTEST_MAIN(HistoryWalkTest)
#include "HistoryWalkTest.moc"
