/*
 * Tests how a list of services answers edits, selections and reads that replace its rows. A
 * ListEdit makes the edits, and a change of several rows travels as a StoredServices, which pairs
 * services with row numbers. Tests on the fixture start from the same three rows and compare what
 * is left in the list with a literal or a vector that got the same changes. Other checks watch
 * what goes along with a change: the selected row, the computed number column, the change count
 * and the model signals that views depend on.
 */
#include "ServiceList.h"
#include "ImportFrame.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListEdit.h"
#include "RecordedChange.h"
#include "SilentPrompts.h"

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// Only the history's steps, the readers' import frame and ListEdit can make the key that
// every change of a list asks for.
static_assert(!std::is_default_constructible_v<ListKey>);

QStringList names(const ServiceList& list)
{
    QStringList n;
    for (const Service& s : list.services())
        n << s.name;
    return n;
}

// Members are initialised in the order of their declaration, and each of the last three needs the
// one before it: the document takes the prompts, the list is a reference into the document, and
// the editor works on that list.
class ServiceListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillList(list, {{"A", "a", "", false}, {"B", "b", "", false}, {"C", "c", "", false}});
    }
    // A read that clears the list and takes nothing.
    void readNothing()
    {
        document.readWith("empty", [](ImportFrame& frame) {
            frame.start();
            return ReadOutcome::Completed;
        });
    }
    SilentPrompts quiet;
    ListDocument document{quiet};
    ServiceList& list = document.services();
    ListEdit edit{list};
};

TEST_F(ServiceListTest, NumberColumnIsComputedAfterEveryChange)
{
    // From A B C the move gives C A B, the put gives C, empty, A, B, and the take leaves empty, A,
    // B. None of these writes a number, so rows 0 to 2 must read 1 to 3 from their position.
    edit.moveBlock(2, 1, 0);
    edit.putServices(StoredServices::single(1, {}));
    edit.takeServices({0});
    for (int r = 0; r < list.RowCount(); ++r)
        EXPECT_EQ(list.data(list.index(r, ServiceList::ColNo), Qt::DisplayRole).toInt(), r + 1);
}

TEST_F(ServiceListTest, HeaderCaptionsAndNoEditing)
{
    const QStringList expected{"No.", "Name", "IPTV", "Picon", "Adult", "Group"};
    // ColumnCount bounds the loop while the captions are listed by hand, so a new column needs a
    // caption here too, or expected[c] reads past the end.
    for (int c = 0; c < ServiceList::ColumnCount; ++c) {
        EXPECT_EQ(list.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected[c]);
        EXPECT_FALSE(list.flags(list.index(0, c)).testFlag(Qt::ItemIsEditable));
    }
}

TEST_F(ServiceListTest, PuttingAnEmptyServicePlacesAnEmptyRow)
{
    EXPECT_TRUE(edit.putServices(StoredServices::single(1, {})));
    EXPECT_EQ(names(list), (QStringList{"A", "", "B", "C"}));
    EXPECT_FALSE(list.at(1).adult);
    EXPECT_TRUE(
        edit.putServices(StoredServices::single(list.RowCount(), {}))); // the row after the last appends
    EXPECT_EQ(list.RowCount(), 5);
}

struct DeleteCase
{
    int selected;
    int deleted;
    int expectedSelection;
};

class TakeRowSelection : public ::testing::TestWithParam<DeleteCase>
{
};

TEST_P(TakeRowSelection, SelectionFollowsTheRule)
{
    ServiceList list;
    fillList(list, {{"A", "", "", false}, {"B", "", "", false}, {"C", "", "", false}});
    // The removed row is the selected one in each case below. With B gone from A B C, index 1
    // holds C and stays selected; with C gone, index 2 no longer exists and the selection drops to
    // 1.
    list.setSelectedRow(GetParam().selected);
    ListEdit(list).takeServices({GetParam().deleted});
    EXPECT_EQ(list.SelectedRow(), GetParam().expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeRowSelection,
                         ::testing::Values(DeleteCase{1, 1, 1},   // stays at the index: the next row
                                           DeleteCase{2, 2, 1},   // last row removed: new last row
                                           DeleteCase{0, 0, 0})); // first row removed

TEST(ServiceListEmpty, DeletingTheOnlyRowLeavesNoSelection)
{
    ServiceList list;
    fillList(list, {{"A", "", "", false}});
    list.setSelectedRow(0);
    ListEdit(list).takeServices({0});
    EXPECT_EQ(list.SelectedRow(), -1);
    list.setSelectedRow(0); // ignored on an empty list
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(ServiceListTest, MovingARowOutsideTheListChangesNothing)
{
    // The arguments are the first row of the block, its length and the row where the block starts
    // afterwards. In three rows a single row can start at 2 at the most, so 3 is refused, as are a
    // negative target and a block starting at row 5.
    EXPECT_FALSE(edit.moveBlock(0, 1, -1));
    EXPECT_FALSE(edit.moveBlock(2, 1, 3));
    EXPECT_FALSE(edit.moveBlock(5, 1, 0));
    EXPECT_EQ(names(list), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(edit.moveBlock(0, 1, 1));
    EXPECT_EQ(names(list), (QStringList{"B", "A", "C"}));
    EXPECT_TRUE(edit.moveBlock(2, 1, 0));
    EXPECT_EQ(names(list), (QStringList{"C", "B", "A"}));
}

TEST_F(ServiceListTest, SelectedRowIgnoresValuesOutsideTheList)
{
    list.setSelectedRow(1);
    list.setSelectedRow(3);
    list.setSelectedRow(-2);
    EXPECT_EQ(list.SelectedRow(), 1);
    list.setSelectedRow(-1);
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST(ServiceListStorage, TextsComeBackAsTheyWereStored)
{
    // A NUL would end a C string literal, so it is joined in as a QChar; so are the lone
    // surrogates, which have no valid UTF-8 form.
    const QString cases[] = {QString(QChar(0xFEFF)) + "Mark kept", QString("NUL") + QChar(0) + "inside",
                             QString::fromUtf8("\xF0\x9F\x93\xBA Caf\xC3\xA9"), QString(200, QChar(0x3042)),
                             "",
                             // Lone surrogates, which a UTF-16 file may hold, at the start, inside
                             // and at the end, and one beside a whole pair.
                             QString(QChar(0xDC00)) + "low first", QString("high") + QChar(0xD800) + "inside",
                             QString("ends high") + QChar(0xDBFF),
                             QString::fromUtf8("\xF0\x9F\x93\xBA") + QChar(0xDFFF) + QChar(0xFEFF)};
    for (const QString& text : cases) {
        ServiceList list;
        fillList(list, {{text, text + "/url", text, true}});
        // One row goes in through fillList and one through append. Both are read after the second
        // went in, so the append must leave the texts of the first as they were.
        ListEdit(list).append(Service{text, "u", text, false});
        EXPECT_EQ(list.at(0), (Service{text, text + "/url", text, true}));
        EXPECT_EQ(list.at(1), (Service{text, "u", text, false}));
        EXPECT_EQ(list.data(list.index(1, ServiceList::ColName), Qt::DisplayRole).toString(), text);
    }
}

// Edits that outgrow their blocks and deletions leave garbage the list reclaims by moving
// every block: the rows must still read as they were written.
TEST(ServiceListStorage, RowsSurviveTheReclaimOfReplacedBlocks)
{
    ServiceList list;
    fillNumbered(list, 3000);
    std::vector<Service> expected = list.services();
    ListEdit edit(list);
    for (int round = 1; round <= 4; ++round) {
        for (int r = 0; r < list.RowCount(); r += 2) {
            expected[size_t(r)].url = QStringLiteral("http://longer/%1/").arg(r) + QString(200 * round, u'x');
            edit.setServices(StoredServices::single(r, expected[size_t(r)]));
        }
        // Removing row 1 shifts the later rows down by one, so the next round's even rows are
        // services this round passed over, apart from row 0.
        edit.takeServices({1});
        expected.erase(expected.begin() + 1);
        expected[0].adult = round % 2 == 1;
        edit.setServices(StoredServices::single(0, expected[0]));
    }
    edit.moveBlock(0, 1, list.RowCount() - 1);
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    EXPECT_EQ(list.services(), expected);
}

TEST_F(ServiceListTest, AReplacingReadEmptiesAndDeselects)
{
    list.setSelectedRow(1);
    readNothing();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.SelectedRow(), -1);
}

// Several rows at once: a table of row sets, each taken out and put back.
struct TakeCase
{
    const char* label;
    std::vector<int> rows;
    QStringList left;
    bool resets; // more than one block: the views get a reset instead of a removal
};

class TakeServices : public ::testing::TestWithParam<TakeCase>
{
};

TEST_P(TakeServices, TakesInOnePassAndPutsBackExactly)
{
    const TakeCase& c = GetParam();
    // B is an adult service and D has a picon, so a put that lost either field would show in the
    // final comparison.
    ServiceList list;
    fillList(list, {{"A", "a", "", false},
                    {"B", "b", "", true},
                    {"C", "c", "", false},
                    {"D", "d", "p", false},
                    {"E", "e", "", false}});
    const std::vector<Service> before = list.services();
    int resets = 0, removals = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [&removals] { ++removals; });

    ListEdit edit(list);
    const StoredServices taken = edit.takeServices(c.rows);
    EXPECT_EQ(names(list), c.left);
    ASSERT_EQ(taken.rows(), c.rows);
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken.service(i), before[size_t(c.rows[i])]);
    // Counted before the rows are put back, so signals from the put cannot add to them. Each case
    // expects one signal in all: rows 1 to 3 go as one removal, rows 0 and 4 as one reset.
    EXPECT_EQ(resets, c.resets ? 1 : 0);
    EXPECT_EQ(removals, c.resets ? 0 : 1);

    // The row numbers name places in the finished list, so ascending order rebuilds it: into B E
    // go A at 0, C at 2 and D at 3, which gives A B C D E.
    EXPECT_TRUE(edit.putServices(taken));
    EXPECT_EQ(list.services(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeServices,
                         ::testing::Values(TakeCase{"one", {2}, {"A", "B", "D", "E"}, false},
                                           TakeCase{"block", {1, 2, 3}, {"A", "E"}, false},
                                           TakeCase{"first and last", {0, 4}, {"B", "C", "D"}, true},
                                           TakeCase{"scattered", {0, 2, 3}, {"B", "E"}, true},
                                           TakeCase{"all", {0, 1, 2, 3, 4}, {}, false}),
                         [](const ::testing::TestParamInfo<TakeCase>& info) {
                             // Test names may hold letters, digits and underscores, so blanks are
                             // replaced: "first and last" becomes first_and_last.
                             std::string name = info.param.label;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ServiceListTest, TakingRowsKeepsTheSelectionInsideTheList)
{
    list.setSelectedRow(2);
    edit.takeServices({1, 2});
    EXPECT_EQ(list.SelectedRow(), 0);
    edit.takeServices({0});
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(ServiceListTest, MoveBlockRotatesTheBlockPastItsNeighbours)
{
    fillList(list, {{"D", "d", "", false}, {"E", "e", "", false}}); // A B C D E
    EXPECT_TRUE(edit.moveBlock(1, 2, 0));
    EXPECT_EQ(names(list), (QStringList{"B", "C", "A", "D", "E"}));
    // The target is where the block starts in the finished list, not a gap in the old one: B C
    // lands at rows 3 and 4. For two rows in a list of five, 3 is the last start that fits, which
    // is why 4 fails below.
    EXPECT_TRUE(edit.moveBlock(0, 2, 3));
    EXPECT_EQ(names(list), (QStringList{"A", "D", "E", "B", "C"}));
    for (int r = 0; r < list.RowCount(); ++r)
        EXPECT_EQ(list.data(list.index(r, ServiceList::ColNo), Qt::DisplayRole).toInt(), r + 1);
    // Past either end nothing moves.
    EXPECT_FALSE(edit.moveBlock(3, 2, 4));
    EXPECT_FALSE(edit.moveBlock(-1, 2, 0));
    EXPECT_FALSE(edit.moveBlock(0, 0, 1));
    EXPECT_EQ(names(list), (QStringList{"A", "D", "E", "B", "C"}));
}

TEST_F(ServiceListTest, ReorderAppliesThePermutationAndItsInverseUndoesIt)
{
    const std::vector<Service> before = list.services();
    // order[i] is the present row of the service that goes to row i: {2, 0, 1} puts C first, then
    // A, then B.
    const std::vector<int> order{2, 0, 1};
    edit.reorder(order);
    EXPECT_EQ(names(list), (QStringList{"C", "A", "B"}));
    // The inverse of {2, 0, 1} is {1, 2, 0}: order[0] is 2, so inverse[2] becomes 0, and so on.
    // Applied to C A B it picks rows 1, 2 and 0, which are A, B and C.
    std::vector<int> inverse(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        inverse[size_t(order[i])] = int(i);
    edit.reorder(inverse);
    EXPECT_EQ(list.services(), before);
}

// Row numbers that do not fit the list (a change recorded against another list) change
// nothing: the rows must be in the list, ascending, once each; an order must be a
// permutation of every row.
TEST_F(ServiceListTest, RowsThatDoNotFitTheListChangeNothing)
{
    const std::vector<Service> before = list.services(); // A B C
    const quint64 changes = list.changeCount();
    EXPECT_FALSE(edit.reorder({0, 1}));
    EXPECT_FALSE(edit.reorder({0, 1, 1}));
    EXPECT_FALSE(edit.reorder({0, 1, 3}));
    EXPECT_FALSE(edit.reorder({-1, 1, 2}));
    for (const std::vector<int>& rows : {std::vector<int>{3}, {1, 1}, {2, 1}, {-1}})
        EXPECT_TRUE(edit.takeServices(rows).empty());
    // A set needs a row that exists, so 3 is refused; a put may still append at 3, and its first
    // refused row is 4.
    for (int row : {-1, 3})
        EXPECT_FALSE(edit.setServices(StoredServices::single(row, {})));
    for (int row : {-1, 4})
        EXPECT_FALSE(edit.putServices(StoredServices::single(row, {})));
    StoredServices twice = StoredServices::single(1, {});
    twice.add(1, Service{});
    EXPECT_FALSE(edit.putServices(twice));
    EXPECT_EQ(list.services(), before);
    EXPECT_EQ(list.changeCount(), changes);
}

// What was worked out from the list holds while its change count stays: every change of the
// services counts once, a call that changes nothing does not count.
TEST_F(ServiceListTest, EveryChangeOfTheServicesCountsOnce)
{
    // Merge mode is on for this one read and off again afterwards, because the last case needs a
    // read that replaces the list.
    const auto merge = [this](const Service& entry) {
        document.setMergeMode(true);
        document.readWith("merged", [&entry](ImportFrame& frame) {
            frame.start();
            // The temporary encoder lives until the end of this statement, so what encode()
            // returned stays usable while take() runs, even where it refers to the encoder's
            // memory.
            frame.take(ServiceEncoder().encode(entry));
            return ReadOutcome::Completed;
        });
        document.setMergeMode(false);
    };
    struct Case
    {
        const char* label;
        std::function<void()> change;
        quint64 counted;
    };
    // The cases run in this order on one list and build on each other. After "set" the rows are A
    // E B C, after "move" E B A C and after "reorder", which needs the four rows, C A B E. The
    // merges then meet the E that "set" wrote, first with another URL, then unchanged.
    const Case cases[] = {
        {"append",
         [&] {
             edit.append(Service{"D", "d", "", false});
         },
         1},
        {"take", [&] { edit.takeServices({3}); }, 1},
        {"take nothing", [&] { edit.takeServices({}); }, 0},
        {"put", [&] { edit.putServices(StoredServices::single(1, {})); }, 1},
        {"put nothing", [&] { edit.putServices({}); }, 0},
        {"set",
         [&] {
             edit.setServices(StoredServices::single(1, Service{"E", "e", "", false}));
         },
         1},
        {"set nothing", [&] { edit.setServices({}); }, 0},
        {"move", [&] { edit.moveBlock(0, 1, 2); }, 1},
        {"move in place", [&] { edit.moveBlock(1, 2, 1); }, 0},
        {"reorder",
         [&] {
             edit.reorder({3, 2, 1, 0});
         },
         1},
        {"a merge that updates",
         [&] {
             merge(Service{"E", "e2", "", false});
         },
         1},
        {"a merge that finds the same",
         [&] {
             merge(Service{"E", "e2", "", false});
         },
         0},
        {"a replacing read", [&] { readNothing(); }, 1},
    };
    for (const Case& c : cases) {
        const quint64 before = list.changeCount();
        c.change();
        EXPECT_EQ(list.changeCount(), before + c.counted) << c.label;
    }
}

// A change made as an undo history's step makes it, straight through the list's mutators.
struct StepKey : RecordedChange
{
    using RecordedChange::key;
};

// Every change tells the views which cells it changed, in one signal, the group column
// included wherever new extras may name another group (which every cell's tooltip shows).
TEST_F(ServiceListTest, EveryChangeAnnouncesTheColumnsItChanged)
{
    const Service grouped{"C", "c", "", false, "-1 group-title=\"G\","};
    ServiceEncoder encoder;
    const QByteArray groupedExtras = encoder.encode(grouped).extras.toByteArray();
    struct Case
    {
        const char* label;
        std::function<void()> change;
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    // These also run in turn on the same list. The second merge update repeats the URL, picon and
    // flag of the first, so the extras alone are new and still widen the signal to the whole row.
    // Taking row 0 leaves two rows, hence 0 to 1 in the last two cases.
    const Case cases[] = {
        {"whole services",
         [&] {
             StoredServices services = StoredServices::single(0, Service{"X", "x", "", false});
             services.add(1, grouped);
             edit.setServices(services);
         },
         0, 1, ServiceList::ColNo, ServiceList::ColGroup},
        {"a merge's update", [&] { list.updateService(StepKey::key(), 2, "c2", "p", true); }, 2, 2,
         ServiceList::ColIptv, ServiceList::ColAdult},
        {"a merge's update with new extras",
         [&] { list.updateService(StepKey::key(), 2, "c2", "p", true, QByteArrayView(groupedExtras)); }, 2, 2,
         ServiceList::ColNo, ServiceList::ColGroup},
        {"a row taken out: the rows after it renumbered", [&] { edit.takeServices({0}); }, 0, 1,
         ServiceList::ColNo, ServiceList::ColNo},
        {"a block moved: the rows it passed renumbered", [&] { edit.moveBlock(0, 1, 1); }, 0, 1,
         ServiceList::ColNo, ServiceList::ColNo},
    };
    for (const Case& c : cases) {
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        c.change();
        // Stops the test on a miss, since changed[0] below needs a recorded signal.
        ASSERT_EQ(changed.count(), 1) << c.label;
        const auto topLeft = changed[0][0].value<QModelIndex>();
        const auto bottomRight = changed[0][1].value<QModelIndex>();
        EXPECT_EQ(topLeft.row(), c.firstRow) << c.label;
        EXPECT_EQ(bottomRight.row(), c.lastRow) << c.label;
        EXPECT_EQ(topLeft.column(), c.firstColumn) << c.label;
        EXPECT_EQ(bottomRight.column(), c.lastColumn) << c.label;
    }
}

TEST_F(ServiceListTest, OnlyAReadReplacesTheList)
{
    int replaced = 0;
    QObject::connect(&list, &ServiceList::replaced, [&replaced] { ++replaced; });
    // The edits give B A C, then X A Y, then A. The last one takes two separate blocks and so
    // resets the model, yet it must not count as a replacement.
    edit.reorder({1, 0, 2});
    StoredServices changed;
    changed.add(0, Service{"X", "x", "", true});
    changed.add(2, Service{"Y", "y", "", false});
    edit.setServices(changed);
    EXPECT_EQ(names(list), (QStringList{"X", "A", "Y"}));
    edit.takeServices({0, 2});
    EXPECT_EQ(replaced, 0);
    readNothing();
    EXPECT_GT(replaced, 0);
}

} // namespace
