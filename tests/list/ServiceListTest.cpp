#include "ListBuilders.h"
#include "ServiceList.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

QStringList names(const ServiceList& list)
{
    QStringList n;
    for (const Service& s : list.services())
        n << s.name;
    return n;
}

class ServiceListTest : public ::testing::Test
{
protected:
    void SetUp() override { fillList(list, {{"A", "a", "", false}, {"B", "b", "", false}, {"C", "c", "", false}}); }
    ServiceList list;
};

TEST_F(ServiceListTest, NumberColumnIsComputedAfterEveryChange)
{
    list.MoveRow(2, 0);
    list.InsertRow(1);
    list.DeleteRow(0);
    for (int r = 0; r < list.RowCount(); ++r)
        EXPECT_EQ(list.data(list.index(r, ServiceList::ColNo), Qt::DisplayRole).toInt(), r + 1);
}

TEST_F(ServiceListTest, HeaderCaptionsAndNoEditing)
{
    const QStringList expected{"No.", "Name", "IPTV", "Picon", "Adult"};
    for (int c = 0; c < ServiceList::ColumnCount; ++c) {
        EXPECT_EQ(list.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected[c]);
        EXPECT_FALSE(list.flags(list.index(0, c)).testFlag(Qt::ItemIsEditable));
    }
}

TEST_F(ServiceListTest, InsertRowPlacesEmptyRowAndSetsLastAdded)
{
    list.InsertRow(1);
    EXPECT_EQ(names(list), (QStringList{"A", "", "B", "C"}));
    EXPECT_EQ(list.LastAddedRow(), 1);
    EXPECT_FALSE(list.at(1).adult);
    list.InsertRow(list.RowCount()); // Pos equal to RowCount appends
    EXPECT_EQ(list.LastAddedRow(), 4);
}

struct DeleteCase
{
    int selected;
    int deleted;
    int expectedSelection;
};

class DeleteRowSelection : public ::testing::TestWithParam<DeleteCase>
{
};

TEST_P(DeleteRowSelection, SelectionFollowsTheRule)
{
    ServiceList list;
    fillList(list, {{"A", "", "", false}, {"B", "", "", false}, {"C", "", "", false}});
    list.setSelectedRow(GetParam().selected);
    list.DeleteRow(GetParam().deleted);
    EXPECT_EQ(list.SelectedRow(), GetParam().expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteRowSelection,
                         ::testing::Values(DeleteCase{1, 1, 1},   // stays at the index: the next row
                                           DeleteCase{2, 2, 1},   // last row removed: new last row
                                           DeleteCase{0, 0, 0})); // first row removed

TEST(ServiceListEmpty, DeletingTheOnlyRowLeavesNoSelection)
{
    ServiceList list;
    fillList(list, {{"A", "", "", false}});
    list.setSelectedRow(0);
    list.DeleteRow(0);
    EXPECT_EQ(list.SelectedRow(), -1);
    list.setSelectedRow(0); // ignored on an empty list
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(ServiceListTest, MoveRowOutsideTheListChangesNothing)
{
    EXPECT_FALSE(list.MoveRow(0, -1));
    EXPECT_FALSE(list.MoveRow(2, 3));
    EXPECT_FALSE(list.MoveRow(5, 0));
    EXPECT_EQ(names(list), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(list.MoveRow(0, 1));
    EXPECT_EQ(names(list), (QStringList{"B", "A", "C"}));
    EXPECT_TRUE(list.MoveRow(2, 0));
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

TEST(ServiceListSearch, PrefixIgnoringCaseFromTheFirstRow)
{
    ServiceList list;
    fillList(list, {{"Abb", "", "", false}, {"BBC One", "", "", false}, {"bbc two", "", "", false}});
    list.setSelectedRow(2);
    EXPECT_TRUE(list.SearchNext("bb"));
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_TRUE(list.SearchNext("bb"));
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_TRUE(list.SearchNext(""));
    EXPECT_EQ(list.SelectedRow(), 0);
    EXPECT_FALSE(list.SearchNext("bbc one and more"));
    EXPECT_FALSE(list.SearchNext("One"));
}

TEST(ServiceListSearch, NamesBeyondAsciiFoldAsQtDoes)
{
    ServiceList list;
    // U+212A KELVIN SIGN folds to "k"; "É" only to "é".
    fillList(
        list,
        {{"Eva", "", "", false}, {QString(QChar(0x212A)) + "ids", "", "", false}, {"Émile", "", "", false}});
    EXPECT_TRUE(list.SearchNext("kI"));
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_TRUE(list.SearchNext(QString(QChar(0xE9)) + "MI"));
    EXPECT_EQ(list.SelectedRow(), 2);
    EXPECT_FALSE(list.SearchNext(QString(QChar(0xE9)) + "va"));
}

TEST(ServiceListStorage, TextsComeBackAsTheyWereStored)
{
    const QString cases[] = {QString(QChar(0xFEFF)) + "Mark kept", QString("NUL") + QChar(0) + "inside",
                             QString::fromUtf8("\xF0\x9F\x93\xBA Caf\xC3\xA9"), QString(200, QChar(0x3042)),
                             ""};
    for (const QString& text : cases) {
        ServiceList list;
        fillList(list, {{text, text + "/url", text, true}});
        list.appendService(Service{text, "u", text, false});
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
    for (int round = 1; round <= 4; ++round) {
        for (int r = 0; r < list.RowCount(); r += 2) {
            const QString url = QStringLiteral("http://longer/%1/").arg(r) + QString(200 * round, u'x');
            list.setCellText(ServiceList::ColIptv, r, url);
            expected[size_t(r)].url = url;
        }
        list.DeleteRow(1);
        expected.erase(expected.begin() + 1);
        list.setCellBool(0, round % 2 == 1);
        expected[0].adult = round % 2 == 1;
    }
    list.MoveRow(0, list.RowCount() - 1);
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    EXPECT_EQ(list.services(), expected);
}

TEST_F(ServiceListTest, ClearRowsEmptiesAndDeselects)
{
    list.setSelectedRow(1);
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.SelectedRow(), -1);
}

} // namespace
