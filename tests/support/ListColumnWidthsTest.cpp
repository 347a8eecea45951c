/*
 * Tests that column widths kept in the user INI's "Lists" section reach a list only when the
 * stored entry has exactly one field per displayed column, and that saving writes the displayed
 * widths so that another list loads them back. Each test runs inside a TemporaryHome, so
 * GetUserIniPath, and with it PrivateProfile and GetIniString, work on a throwaway file. A list
 * must have had InitColumns called before widths are loaded or saved.
 */
#include "support/ListColumnWidths.h"

#include "TemporaryHome.h"
#include "TestList.h"
#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestList;

// Reads the widths in display order, so two lists compare as plain vectors.
std::vector<int> Widths(const ccListBox& list)
{
    std::vector<int> widths;
    for (const ccListBoxColumn* column : list.GetDisplayedColumns())
        widths.push_back(column->width);
    return widths;
}

TEST(ListColumnWidthsTest, LoadsOnlyAMatchingEntry)
{
    testing_support::TemporaryHome home;
    // TestList shows four columns with widths 100, 30, 60 and 60. Only a four-field entry is
    // applied, and an empty field loads as 0. Two or five fields leave the widths that InitColumns
    // set.
    const struct {
        const char* stored; // null: no entry
        std::vector<int> expected;
    } cases[] = {
        {"10,,30,40", {10, 0, 30, 40}},
        {"10,20", {100, 30, 60, 60}},
        {"1,2,3,4,5", {100, 30, 60, 60}},
        {nullptr, {100, 30, 60, 60}},
    };
    for (const auto& c : cases) {
        PrivateProfile ini(GetUserIniPath());
        // Clearing the section first keeps the previous case's entry from answering this one.
        ASSERT_TRUE(ini.DeleteSection("Lists"));
        if (c.stored) {
            ASSERT_TRUE(ini.WriteString("Lists", "AltBezeichnungenV1", c.stored));
        }
        TestList list;
        list.InitColumns();
        LoadListColumnWidths(list, "AltBezeichnungenV1");
        EXPECT_EQ(Widths(list), c.expected) << (c.stored ? c.stored : "(none)");
    }
}

// A one-column list would otherwise get width 0 from a missing entry.
class OneColumnList : public ccListBox {
public:
    // The single column's width of 250 must survive loading a name that has no entry.
    void InitColumns() override { AddColumn(1, "Datei", 250, 10); }
};

TEST(ListColumnWidthsTest, MissingEntryLeavesASingleColumnVisible)
{
    testing_support::TemporaryHome home;
    OneColumnList list;
    list.InitColumns();
    LoadListColumnWidths(list, "KombiDruckV1");
    EXPECT_EQ(Widths(list), (std::vector<int>{250}));
}

TEST(ListColumnWidthsTest, SavesDisplayedColumnsAndRoundTrips)
{
    testing_support::TemporaryHome home;
    TestList list;
    list.InitColumns(); // its hidden group column is neither saved nor counted
    // One changed width makes the saved text differ from the defaults in exactly one field.
    list.GetDisplayedColumns()[1]->width = 44;
    ASSERT_TRUE(SaveListColumnWidths(list, "ObjektV1"));
    EXPECT_EQ(GetIniString("Lists", "ObjektV1"), "100,44,60,60");
    TestList other;
    other.InitColumns();
    // A second list of the same kind must end with the same widths.
    LoadListColumnWidths(other, "ObjektV1");
    EXPECT_EQ(Widths(other), Widths(list));
}

} // namespace
