/*
 * Runs a TestList against FakeLink, which only records what the list asks of its window: layout
 * changes, invalidations, enabled controls and the cell editor. Results are read back through row
 * contents, selection, sort keys, canvas records and CSV text. ListTest and GroupedListTest each
 * own one list, its link and the records the list points to. SetUp connects the link and then
 * builds the columns before any test body runs. The free-standing tests cover the helper functions
 * for dependent controls and column fitting, and build their own lists where a case needs more
 * than one.
 */
#include "support/ccListBox.h"

#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TestList.h"
#include "platform/RecordingCanvas.h"
#include "support/ccLanguage.h"
#include "support/ccTypedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::TestList;
using testing_support::TestRecord;

// Each override only stores or counts; the tests read the public fields afterwards. The editor is
// just a string: OpenEditor fills it, a test may overwrite it, and the list reads it back through
// GetEditorText when it commits.
class FakeLink : public ccListBoxWindowLink {
public:
    platform::Size GetBodyClientSize() const override { return client; }
    int GetScrollX() const override { return scrollX; }
    int GetTopRow() const override { return topRow; }
    void SetTopRow(int row) override { topRow = row; }
    void LayoutChanged() override { ++layoutChanges; }
    void Invalidate() override { ++invalidations; }
    void EnableControl(unsigned id, bool enable) override { enabled[id] = enable; }
    void OpenEditor(const platform::Rect& cell, const std::string& text, bool multiLine) override
    {
        editorOpen = true;
        editorRect = cell;
        editorText = text;
        editorMultiLine = multiLine;
    }
    std::string GetEditorText() const override { return editorText; }
    void CloseEditor() override { editorOpen = false; }
    void ListDestroyed() override {}

    // 300 is the width the auto-fit tests expect the columns to fill; tests change this field to
    // simulate a resized window.
    platform::Size client{300, 200};
    int scrollX = 0;
    int topRow = 0;
    int invalidations = 0;
    int layoutChanges = 0; // the window then sets its scroll range anew
    std::map<unsigned, bool> enabled;
    bool editorOpen = false;
    platform::Rect editorRect{};
    std::string editorText;
    bool editorMultiLine = false;
};

class ListTest : public ::testing::Test {
protected:
    // The flag goes straight to TestList; GroupedListTest passes true to get a list that shows
    // group rows.
    explicit ListTest(bool grouped = false) : list(grouped) {}
    void SetUp() override
    {
        list.SetWindowLink(&link);
        list.InitColumns();
    }
    // The list keeps only the raw pointer passed to AddEntry, so the record must stay put for the
    // whole test.
    TestRecord* Add(std::string name, int number = 0, std::string group = {})
    {
        TestRecord& r = records.emplace_back();
        r.name = std::move(name);
        r.number = number;
        r.group = std::move(group);
        list.AddEntry(&r);
        return &r;
    }
    // Group rows carry no data pointer, so they are named by their group value in brackets, e.g.
    // "[Rohr]"; entry rows by their record name.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            const auto* r = static_cast<TestRecord*>(list.GetRowData(row));
            names.push_back(r ? r->name : "[" + list.GetRowEntry(row)->groupValue.bstrVal + "]");
        }
        return names;
    }
    // One string per sort key in rank order, e.g. {"Name desc", "Anzahl asc"}, so a whole key list
    // can be compared in one EXPECT.
    std::vector<std::string> SortKeys() const
    {
        std::vector<std::string> keys;
        for (const ccListBoxColumn* c : list.GetSortColumns())
            keys.push_back(c->title + (c->descending ? " desc" : " asc"));
        return keys;
    }

    FakeLink link;
    TestList list;
    // A deque, because emplace_back on it does not move existing elements, so pointers already
    // handed to the list stay valid as Add is called again.
    std::deque<TestRecord> records;
};

using Names = std::vector<std::string>;

// Header item 3 is the Anzahl column and all three records have number 0. Both directions must
// keep the adding order c, a, b: the sort is stable, and descending does not simply reverse ties.
TEST_F(ListTest, EqualKeysKeepTheOrderOfAddingAlsoAfterResort)
{
    Add("c");
    Add("a");
    Add("b");
    EXPECT_EQ(RowNames(), (Names{"c", "a", "b"}));
    list.HeaderClick(3, false); // Anzahl: all equal
    EXPECT_EQ(RowNames(), (Names{"c", "a", "b"}));
    list.HeaderClick(3, false); // reversed direction, still all equal
    EXPECT_EQ(RowNames(), (Names{"c", "a", "b"}));
}

// The steps trace the click rules. A plain click on the first key column flips its direction. A
// plain click on a column that is no key replaces all keys. Ctrl adds a column as a lower-ranked
// key, ascending. A plain click on a lower-ranked key flips only that key. Item 0 clears all keys
// and the rows keep their last order. Rows tied on every key keep the previous order: by OK all
// three are equal, so c, b, a stays.
TEST_F(ListTest, HeaderClicksBuildRankedSortKeys)
{
    Add("b", 2);
    Add("a", 2);
    Add("c", 1);
    const struct {
        int item;
        bool ctrl;
        std::vector<std::string> keys;
        Names rows;
    } steps[] = {
        {1, false, {"Name asc"}, {"a", "b", "c"}},
        {1, false, {"Name desc"}, {"c", "b", "a"}},
        {3, true, {"Name desc", "Anzahl asc"}, {"c", "b", "a"}},
        {3, false, {"Name desc", "Anzahl desc"}, {"c", "b", "a"}},
        {2, false, {"OK asc"}, {"c", "b", "a"}},
        {3, false, {"Anzahl desc"}, {"b", "a", "c"}},
        {1, true, {"Anzahl desc", "Name desc"}, {"b", "a", "c"}},
        {1, false, {"Anzahl desc", "Name asc"}, {"a", "b", "c"}},
        {0, false, {}, {"a", "b", "c"}},
    };
    for (const auto& step : steps) {
        list.HeaderClick(step.item, step.ctrl);
        EXPECT_EQ(SortKeys(), step.keys) << "item " << step.item;
        EXPECT_EQ(RowNames(), step.rows) << "item " << step.item;
    }
}

// By bytes the name starting with \xC4 would come after both A names. It sorts between Adler and
// Affe, so the text is compared folded. Anzahl compares by value, 9 < 10 < 100, where text order
// would put "10" and "100" before "9".
TEST_F(ListTest, SortsUmlautsFoldedAndNumbersByValue)
{
    Add("Affe", 10);
    Add("\xC4pfel", 9);
    Add("Adler", 100);
    list.HeaderClick(1, false);
    EXPECT_EQ(RowNames(), (Names{"Adler", "\xC4pfel", "Affe"}));
    list.HeaderClick(3, false);
    EXPECT_EQ(RowNames(), (Names{"\xC4pfel", "Affe", "Adler"}));
}

// Column 4 shows the optional value. A record without one ranks below every number, even -5, so it
// leads ascending and trails descending. 0.0 is a real value, not treated as missing.
TEST_F(ListTest, NoValueSortsFirstAscendingAndLastDescending)
{
    Add("none");
    TestRecord* minus = Add("minus");
    minus->optional = -5.0;
    TestRecord* zero = Add("zero");
    zero->optional = 0.0;
    list.HeaderClick(4, false);
    EXPECT_EQ(RowNames(), (Names{"none", "minus", "zero"}));
    list.HeaderClick(4, false);
    EXPECT_EQ(RowNames(), (Names{"zero", "minus", "none"}));
}

// Each rows string marks row i with # when it is selected. The steps run in sequence, each on the
// state the previous one left. Shift 3 selects from the click at 1 to 3. Ctrl 2 toggles row 2 off.
// Ctrl+Shift 0 adds the range 0..2 to the rows already selected. The last NavigateKey argument is
// the page size: with a page of 3, Shift+PageDown from row 1 lands on row 3. Up at row 0 stays
// put, and dragging from row 0 to 2 selects 0..2.
TEST_F(ListTest, SelectionFollowsClicksCtrlShiftAndKeys)
{
    for (const char* name : {"0", "1", "2", "3", "4", "5"})
        Add(name);
    const auto selected = [this] {
        std::string rows;
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows += list.IsRowSelected(row) ? '#' : '.';
        return rows;
    };
    const struct {
        const char* action;
        std::function<bool()> act;
        const char* rows;
        int caret;
    } steps[] = {
        {"click 1", [&] { return list.ClickRow(1, false, false); }, ".#....", 1},
        {"shift 3", [&] { return list.ClickRow(3, false, true); }, ".###..", 3},
        {"ctrl 5", [&] { return list.ClickRow(5, true, false); }, ".###.#", 5},
        {"ctrl 2", [&] { return list.ClickRow(2, true, false); }, ".#.#.#", 2},
        {"ctrl shift 0", [&] { return list.ClickRow(0, true, true); }, "####.#", 0},
        {"down", [&] { return list.NavigateKey(ccListKey::Down, false, 3); }, ".#....", 1},
        {"shift page down", [&] { return list.NavigateKey(ccListKey::PageDown, true, 3); }, ".###..", 3},
        {"shift end", [&] { return list.NavigateKey(ccListKey::End, true, 3); }, ".#####", 5},
        {"home", [&] { return list.NavigateKey(ccListKey::Home, false, 3); }, "#.....", 0},
        {"up at top", [&] { return list.NavigateKey(ccListKey::Up, false, 3); }, "#.....", 0},
        {"drag to 2", [&] { return list.DragToRow(2); }, "###...", 2},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(selected(), step.rows) << step.action;
        EXPECT_EQ(list.GetCaret(), step.caret) << step.action;
    }
    EXPECT_EQ(list.selectionChanges, 0); // the window reports user changes
}

// A pane mirrors a selection made elsewhere into its rows; the user's keys
// then go on from where the user left them, not from the last row selected.
TEST_F(ListTest, SelectingFromCodeLeavesTheCaretAndAnchorAlone)
{
    for (const char* name : {"0", "1", "2", "3", "4"})
        Add(name);
    // A user click places the caret on row 3; every selection after it until NavigateKey comes
    // from code.
    list.ClickRow(3, false, false);
    list.ClearSelection();
    for (const int row : {1, 2, 3, 4})
        list.SelectRow(row, true);
    // SelectEntry finds the row by its data pointer; true means the entry is shown in a row.
    EXPECT_TRUE(list.SelectEntry(&records[0], true));
    EXPECT_EQ(list.GetSelectedCount(), 5);
    // SelectEntries applies the predicate to every entry, selecting where it returns true and
    // deselecting where it returns false, so row 4 goes off while rows 0..3 stay on.
    list.SelectEntries([&](void* data) { return data != &records[4]; });
    EXPECT_EQ(list.GetSelectedCount(), 4);
    EXPECT_FALSE(list.IsRowSelected(4));
    EXPECT_EQ(list.GetCaret(), 3);
    EXPECT_EQ(list.GetAnchor(), 3);
    // The key starts from the caret the click left (3), not from row 4, which code selected last.
    list.NavigateKey(ccListKey::Up, false, 3);
    EXPECT_EQ(list.GetCaret(), 2);
    // Afterwards only rows 2 and 3 are selected, so the keys replaced the code-made selection
    // instead of adding to it.
    list.NavigateKey(ccListKey::Down, true, 3);
    EXPECT_EQ(list.GetCaret(), 3);
    EXPECT_TRUE(list.IsRowSelected(2)) << "Shift extends from the anchor the click set";
    EXPECT_TRUE(list.IsRowSelected(3));
    EXPECT_EQ(list.GetSelectedCount(), 2);
}

// Selecting the rows of a few items by lookup must give exactly what the
// walk over every row gives: the same rows, group rows kept, rows selected
// before deselected, entries in collapsed groups passed over.
TEST(ListSelectOnly, SelectsExactlyTheRowsTheFullWalkSelects)
{
    // 60 records named r0..r59 in a scrambled order (i * 37 mod 60 visits each value once, because
    // 37 and 60 share no factor) and spread round-robin over the groups g0..g3.
    std::deque<TestRecord> records;
    for (int i = 0; i < 60; ++i)
        records.push_back(TestRecord{"r" + std::to_string(i * 37 % 60), i, 0, false, "g" + std::to_string(i % 4)});
    const auto rowsOf = [](const TestList& list) {
        std::vector<int> rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            if (list.IsRowSelected(row))
                rows.push_back(row);
        }
        return rows;
    };
    const struct {
        bool grouped;
        bool sorted;
        std::vector<int> selectedBefore; // rows the user selected first
        std::vector<int> wanted;         // records to select
    } cases[] = {
        {false, false, {}, {}},
        {false, false, {}, {7}},
        {false, true, {3, 4, 59}, {0, 7, 8, 59}},
        {false, true, {10}, {}},
        {true, false, {0}, {1, 2, 5, 6, 40}},      // group row 0 stays selected
        {true, true, {0, 5, 6, 20}, {3, 4, 11, 58}}, // some wanted lie in the collapsed group
    };
    // Both lists get the same columns, sort, records, open groups and earlier selection. Then one
    // selects by a predicate over every entry and the other by lookup, and the selected rows and
    // counts must match.
    for (const auto& c : cases) {
        TestList walked(c.grouped);
        TestList looked(c.grouped);
        for (TestList* list : {&walked, &looked}) {
            list->InitColumns();
            if (c.sorted)
                list->HeaderClick(1, false);
            for (TestRecord& r : records)
                list->AddEntry(&r);
            // Three of the four groups open.
            for (int row = list->GetRowCount() - 1; row > 0 && c.grouped; --row) {
                if (list->GetRowEntry(row)->type == ccListBoxEntry::kGroup)
                    list->ExpandGroup(list->GetRowEntry(row), true);
            }
            list->ClearSelection();
            for (int row : c.selectedBefore)
                list->SelectRow(row, true);
        }
        // Pointers into the shared records, the same pointers both lists hold as entry data.
        std::vector<void*> wanted;
        for (int i : c.wanted)
            wanted.push_back(&records[static_cast<std::size_t>(i)]);
        walked.SelectEntries(
            [&](void* data) { return std::find(wanted.begin(), wanted.end(), data) != wanted.end(); });
        looked.SelectOnlyEntries(wanted);
        EXPECT_EQ(rowsOf(looked), rowsOf(walked)) << "grouped " << c.grouped << ", " << c.wanted.size() << " wanted";
        EXPECT_EQ(looked.GetSelectedCount(), walked.GetSelectedCount());
    }
}

// A refill in a batch fits the columns and lays the window out once, when
// the batch ends, however many entries come and go.
TEST_F(ListTest, ABatchLaysOutOnceAtItsEnd)
{
    // With auto-fit on, the end of the batch must also refit the columns to the client width.
    list.SetAutoFitColumns(true);
    link.layoutChanges = 0;
    link.invalidations = 0;
    {
        // While a Batch is alive, layout and repaint are held back. The inner Batch must not
        // release them when it ends; only the outermost one does.
        ccListBox::Batch batch(list);
        list.RemoveAllEntries();
        for (int i = 0; i < 50; ++i)
            Add("r" + std::to_string(i), i);
        {
            ccListBox::Batch inner(list);
            list.RemoveEntry(&records[7]);
        }
        for (int row = 0; row < list.GetRowCount(); row += 2)
            list.SelectRow(row, true);
        EXPECT_EQ(link.layoutChanges, 0);
        EXPECT_EQ(link.invalidations, 0);
    }
    // One layout in total for the refill of 50 entries, one removal and 25 selections (every
    // second row of 49).
    EXPECT_EQ(link.layoutChanges, 1);
    EXPECT_EQ(list.GetRowCount(), 49);
    // The column widths add up to the 300-pixel client width of the link.
    EXPECT_EQ(list.GetTotalWidth(), 300) << "the columns fit";
    link.layoutChanges = 0;
    {
        ccListBox::Batch batch(list);
        // A batch that only changes the selection ends with a repaint but no relayout.
        list.SelectRow(0, false);
    }
    EXPECT_EQ(link.layoutChanges, 0) << "a selection only repaints";
    EXPECT_GE(link.invalidations, 1);
}

TEST_F(ListTest, SelectingFromCodeIsSilentAndGivesTheSelectedData)
{
    TestRecord* a = Add("a");
    TestRecord* b = Add("b");
    // Controls 77..80 are tied to the four dependent rules, and each selection change from code
    // pushes their state to the link. With b alone (row 1 of 2): any selected, one selected and
    // not-first hold, not-last fails. With both rows selected, only 77 stays enabled.
    list.AddEnableOnSelection(77);
    list.AddEnableOnOneSelected(78);
    list.AddEnableIfNotFirst(79);
    list.AddEnableIfNotLast(80);
    EXPECT_TRUE(list.SelectEntry(b, true));
    EXPECT_EQ(list.GetSelectedEntryData(), b);
    EXPECT_EQ(link.enabled, (std::map<unsigned, bool>{{77, true}, {78, true}, {79, true}, {80, false}}));
    list.SelectRow(0, true);
    // GetSelectedEntryData gives a pointer only while exactly one entry is selected; with two it
    // gives null.
    EXPECT_EQ(list.GetSelectedEntryData(), nullptr);
    std::vector<void*> both;
    list.GetSelectedEntries(both);
    EXPECT_EQ(both, (std::vector<void*>{a, b}));
    EXPECT_EQ(link.enabled, (std::map<unsigned, bool>{{77, true}, {78, false}, {79, false}, {80, false}}));
    EXPECT_EQ(list.selectionChanges, 0);
    // After both selected entries are removed nothing is selected, and control 77 is disabled
    // again.
    list.RemoveEntry(a);
    list.RemoveEntry(b);
    EXPECT_FALSE(link.enabled[77]);
}

// Arguments are rule, number of selected rows, the selected row and a row count of 5. Not-first
// and not-last need exactly one selected row that is not row 0 or row 4 respectively; with none
// selected the row is -1.
TEST(ccDependentRuleTest, EnablesBySelectionCountAndRow)
{
    using R = ccDependentRule;
    const struct {
        R rule;
        int selected;
        int row;
        bool enabled;
    } cases[] = {
        {R::AnySelected, 0, -1, false}, {R::AnySelected, 2, 0, true},  {R::OneSelected, 1, 0, true},
        {R::OneSelected, 2, 0, false},  {R::NotFirst, 1, 0, false},    {R::NotFirst, 1, 1, true},
        {R::NotLast, 1, 4, false},      {R::NotLast, 1, 3, true},      {R::NotLast, 2, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ccDependentControlEnabled(c.rule, c.selected, c.row, 5), c.enabled);
}

// Worked cases: with from = -1 all columns scale to the client width, {100, 50} to 300 doubling to
// {200, 100}. With from = 0 the first column stays 100 and the other two share the remaining 200.
// No column goes below 5, even when that overflows the client, as in 3 x 5 against 12. A zero
// total has nothing to scale, so columns get the minimum and the last takes the rest (5 + 5 + 90).
// An empty list stays empty.
TEST(ccFitColumnsTest, StretchesSqueezesAndNeverDividesByZero)
{
    const struct {
        std::vector<int> widths;
        int from;
        int client;
        std::vector<int> expected;
    } cases[] = {
        {{100, 50}, -1, 300, {200, 100}},
        {{100, 50, 50}, 0, 300, {100, 100, 100}},     // first column kept after its border drag
        {{100, 50}, 1, 300, {200, 100}},              // the last index fixes nothing
        {{100, 100, 100}, -1, 12, {5, 5, 5}},         // squeezed below 6
        {{0, 0, 0}, -1, 100, {5, 5, 90}},             // nothing to share out
        {{300, 10, 10}, 0, 200, {193, 5, 5}},         // fixed part too wide: fitted again as a whole
        {{}, -1, 100, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> widths = c.widths;
        ccFitColumnWidths(widths, c.from, c.client);
        EXPECT_EQ(widths, c.expected);
    }
}

TEST_F(ListTest, AutoFitFillsTheClientWidthAndRefusesTheLastBorder)
{
    // With a zero client width there is nothing to fit to, so the initial widths, 250 in total,
    // are kept. At 300 they scale by 300/250: Name goes from 100 to 120.
    list.SetAutoFitColumns(true);
    link.client = {0, 0}; // not laid out yet: proportions kept
    list.FitColumns(-1);
    EXPECT_EQ(list.GetTotalWidth(), 250);
    link.client = {300, 200};
    list.FitColumns(-1);
    EXPECT_EQ(list.GetDisplayedColumns()[0]->width, 120);
    EXPECT_EQ(list.GetTotalWidth(), 300);
    // Header item 0 is the zero-width leading item, and item 4's right edge is the last border, so
    // neither can be dragged; item 3 can.
    EXPECT_FALSE(list.CanResizeHeaderItem(0));
    EXPECT_FALSE(list.CanResizeHeaderItem(4));
    EXPECT_TRUE(list.CanResizeHeaderItem(3));
    // After the drag, Name keeps exactly 150 and the other columns are refitted so the total is
    // 300 again. The list reports the new width once, through widthChanges.
    list.HeaderItemResized(1, 150);
    EXPECT_EQ(list.GetDisplayedColumns()[0]->width, 150);
    EXPECT_EQ(list.GetTotalWidth(), 300);
    EXPECT_EQ(list.widthChanges, (std::vector<std::pair<unsigned, int>>{{TestList::kName, 150}}));
}

// Every entry shown or gone changes the rows the window scrolls over, with
// or without columns fitted to its width.
TEST_F(ListTest, AddingAndRemovingEntriesRelayoutTheWindow)
{
    // An add or remove changes the row count and with it the scroll range, so each must cause at
    // least one LayoutChanged, whether or not columns are fitted.
    for (const bool fit : {false, true}) {
        list.SetAutoFitColumns(fit);
        link.layoutChanges = 0;
        TestRecord* r = Add("Rohr");
        EXPECT_GE(link.layoutChanges, 1) << "added, fit " << fit;
        link.layoutChanges = 0;
        list.RemoveEntry(r);
        EXPECT_GE(link.layoutChanges, 1) << "removed, fit " << fit;
    }
}

TEST_F(ListTest, HeaderAndColumnHitsFollowTheScrolling)
{
    // The zero-width item 0 comes first, so items 1..4 end at the column borders 100, 130, 190 and
    // 250. ColumnAt takes an x and the horizontal scroll: x 0 scrolled by 100 hits column 1, and x
    // 250 lies past the last column.
    EXPECT_EQ(list.HeaderItemRights(), (std::vector<int>{0, 100, 130, 190, 250}));
    EXPECT_EQ(list.ColumnAt(99, 0), 0);
    EXPECT_EQ(list.ColumnAt(100, 0), 1);
    EXPECT_EQ(list.ColumnAt(0, 100), 1);
    EXPECT_EQ(list.ColumnAt(250, 0), -1);
    TestRecord* a = Add("a");
    link.scrollX = 20;
    std::optional<platform::Rect> cell;
    // With scrollX 20, the Anzahl cell (130..190) of row 0 appears at 110..170, and one row high
    // at 19 pixels.
    EXPECT_TRUE(list.GetCellRect(TestList::kNumber, a, cell));
    EXPECT_EQ(cell, (platform::Rect{110, 0, 170, 19}));
    // The group column is not displayed, so the call succeeds but leaves the optional empty. A
    // record the list does not hold makes it return false.
    EXPECT_TRUE(list.GetCellRect(TestList::kGroup, a, cell));
    EXPECT_FALSE(cell);
    TestRecord unknown;
    EXPECT_FALSE(list.GetCellRect(TestList::kName, &unknown, cell));
}

// The same fixture, with a list that groups its entries.
class GroupedListTest : public ListTest {
protected:
    GroupedListTest() : ListTest(true) {}
};

TEST_F(GroupedListTest, GroupsStartCollapsedAndOpenOnDemand)
{
    EXPECT_EQ(list.GetIndentWidth(), 19);
    TestRecord& a = records.emplace_back(TestRecord{"a", 0, 0, false, "Rohr"});
    // Groups start collapsed, so the new entry gets no row and AddEntry returns -1; only its group
    // row shows.
    EXPECT_EQ(list.AddEntry(&a), -1);
    EXPECT_EQ(RowNames(), (Names{"[Rohr]"}));
    EXPECT_FALSE(list.RemoveEntry(&a)); // hidden entries are not found
    EXPECT_TRUE(list.HasEntry(&a));
    list.Resort(true); // a single group opens
    EXPECT_EQ(RowNames(), (Names{"[Rohr]", "a"}));
    TestRecord* b = Add("b", 0, "Bogen");
    Add("c", 0, "Rohr");
    EXPECT_EQ(RowNames(), (Names{"[Bogen]", "[Rohr]", "a", "c"}));
    list.ExpandGroup(list.GetRowEntry(0), true);
    EXPECT_EQ(RowNames(), (Names{"[Bogen]", "b", "[Rohr]", "a", "c"}));
    EXPECT_TRUE(list.IsRowSelected(0));
    // Closing the Rohr group (row 2) removes its entries' rows, and the caret ends on the group
    // row itself.
    list.ExpandGroup(list.GetRowEntry(2), false);
    EXPECT_EQ(RowNames(), (Names{"[Bogen]", "b", "[Rohr]"}));
    EXPECT_EQ(list.GetCaret(), 2);
    EXPECT_TRUE(list.RemoveEntry(b)); // its group goes with it
    EXPECT_EQ(RowNames(), (Names{"[Rohr]"}));
    // As with Resort above, a resort that leaves a single group opens it, so a and c show again.
    list.HeaderClick(1, false);
    EXPECT_EQ(RowNames(), (Names{"[Rohr]", "a", "c"}));
}

// Many entries added in a random order, flat and grouped, sorted by one and
// by two columns, show in the order of a stable sort of the adding order;
// every row and entry find each other, also after removals and collapsing.
TEST(ListOrderTest, ManyEntriesSortStablyAndFindTheirRows)
{
    const char* const names[] = {"Rohr", "rohr", "Bogen", "\xC4pfel", "Affe", "T-St\xFC" "ck", "Kappe"};
    const char* const groups[] = {"Rohre", "Formteile", "rohre", "", "Armaturen"};
    const struct {
        bool grouped;
        std::vector<int> sortItems; // header items clicked, the later ones with Ctrl
    } cases[] = {{false, {1}}, {false, {3, 1}}, {true, {1}}, {true, {1, 3}}, {true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grouped ? "grouped" : "flat") + ", keys " + std::to_string(c.sortItems.size()));
        FakeLink link;
        TestList list(c.grouped);
        list.SetWindowLink(&link);
        list.InitColumns();
        // Every header item after the first is clicked with Ctrl, so it adds a lower-ranked key
        // instead of replacing the keys.
        for (std::size_t i = 0; i < c.sortItems.size(); ++i)
            list.HeaderClick(c.sortItems[i], i > 0);
        std::deque<TestRecord> records;
        // A fixed-seed linear congruential generator, so every run adds the same 400 records.
        // next(n) keeps the state's bits from 16 upward, modulo n.
        uint32_t seed = 12345;
        const auto next = [&seed](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int i = 0; i < 400; ++i) {
            TestRecord& r = records.emplace_back();
            r.name = names[next(std::size(names))];
            r.number = static_cast<int32_t>(next(5));
            r.group = groups[next(std::size(groups))];
            list.AddEntry(&r);
        }
        // Expected: groups in the order of their first entry, stably sorted by
        // value; the entries of each stably sorted by the keys.
        const auto keyLess = [&](const TestRecord* a, const TestRecord* b) {
            for (const ccListBoxColumn* column : list.GetSortColumns()) {
                int result = ccCompareValues(column->dataType, list.GetCellValue(column->id, const_cast<TestRecord*>(a)),
                                             list.GetCellValue(column->id, const_cast<TestRecord*>(b)));
                if (column->descending)
                    result = -result;
                if (result != 0)
                    return result < 0;
            }
            return false;
        };
        // Group order: groups that still hold entries, in order of first appearance, stably sorted
        // with ccCompareValues under data type 10. An empty group name becomes an empty variant,
        // so it compares as no value. A flat list uses a single "" group and no group rows.
        const auto expected = [&] {
            std::vector<std::string> groupOrder;
            for (const TestRecord& r : records) {
                if (c.grouped && list.HasEntry(const_cast<TestRecord*>(&r)) &&
                    std::find(groupOrder.begin(), groupOrder.end(), r.group) == groupOrder.end())
                    groupOrder.push_back(r.group);
            }
            if (!c.grouped)
                groupOrder.push_back("");
            std::stable_sort(groupOrder.begin(), groupOrder.end(), [](const std::string& a, const std::string& b) {
                return ccCompareValues(10, a.empty() ? ccVariant{} : ccVariant::FromText(a),
                                       b.empty() ? ccVariant{} : ccVariant::FromText(b)) < 0;
            });
            // A group row carries no data, so it appears as nullptr, just as GetRowData returns
            // it.
            std::vector<const void*> rows;
            for (const std::string& group : groupOrder) {
                if (c.grouped)
                    rows.push_back(nullptr);
                std::vector<const TestRecord*> entries;
                for (const TestRecord& r : records) {
                    if (list.HasEntry(const_cast<TestRecord*>(&r)) && (!c.grouped || r.group == group))
                        entries.push_back(&r);
                }
                std::stable_sort(entries.begin(), entries.end(), keyLess);
                rows.insert(rows.end(), entries.begin(), entries.end());
            }
            return rows;
        };
        // Each data row must be found by FindRow at its own index. ASSERT inside the lambda only
        // leaves the lambda, so the whole-order EXPECT below is skipped for that check.
        const auto check = [&] {
            std::vector<const void*> shown;
            for (int row = 0; row < list.GetRowCount(); ++row) {
                void* data = list.GetRowData(row);
                shown.push_back(data);
                if (data) {
                    ASSERT_EQ(list.FindRow(data), row);
                }
            }
            EXPECT_EQ(shown, expected());
        };
        if (c.grouped) {
            // Groups start collapsed: open them all, from the bottom up.
            for (int row = list.GetRowCount() - 1; row >= 0; --row)
                list.ExpandGroup(list.GetRowEntry(row), true);
        }
        check();
        // Removes every third record (134 of 400), so groups shrink and some may vanish; check
        // then confirms the order and the row lookup still hold.
        for (std::size_t i = 0; i < records.size(); i += 3)
            EXPECT_TRUE(list.RemoveEntry(&records[i]));
        check();
        if (c.grouped) {
            // Closing and reopening the first group must give back the same row count and the same
            // order.
            const int rows = list.GetRowCount();
            list.ExpandGroup(list.GetRowEntry(0), false);
            list.ExpandGroup(list.GetRowEntry(0), true);
            EXPECT_EQ(list.GetRowCount(), rows);
            check();
        }
    }
}

TEST_F(GroupedListTest, GroupRowsShowTitleValueAndCount)
{
    // The language table supplies the text for an empty value and the singular and plural words
    // used for the entry count.
    g_LanguageTable = {{"LISTBOX_GROUP_EMPTY", "(leer)"}, {"LISTBOX_GROUP_ELEMENT", "Teil"},
                       {"LISTBOX_GROUP_ELEMENTS", "Teile"}};
    Add("a", 0, "Rohr");
    Add("b", 0, "Rohr");
    Add("c", 0, "");
    platform::RecordingCanvas canvas;
    // Draws the row into a fresh recording and returns the first text drawn, which for a group row
    // is its title line.
    const auto groupText = [&](int row) {
        canvas.ClearRecords();
        list.DrawItem(canvas, row, {0, 0, 300, 19}, false, true);
        for (const auto& r : canvas.Records()) {
            if (r.op == platform::RecordingCanvas::Op::Text)
                return r.text.text;
        }
        return std::string();
    };
    EXPECT_EQ(groupText(0), "Gruppe: (leer) (1 Teil)"); // empty values sort first
    EXPECT_EQ(groupText(1), "Gruppe: Rohr (2 Teile)");
    g_LanguageTable.clear();
}

TEST_F(ListTest, CsvWritesEveryEntryQuotedWithCrLf)
{
    // Each field is quoted, inner quotes are doubled, fields are split by semicolons and each line
    // ends with CR LF. A line break inside a field is replaced, so each record stays on one line.
    // Columns are name, OK as 0 or 1, Anzahl, and the optional value with two decimals, empty when
    // missing.
    Add("Rohr \"DN 100\"; lang", 3);
    TestRecord* b = Add("zwei\nZeilen \xE4\x80", -7);
    b->ticked = true;
    b->optional = 1.5;
    const std::string expected = "\"Rohr \"\"DN 100\"\"; lang\";\"0\";\"3\";\"\"\r\n"
                                 "\"zwei\xB6 Zeilen \xE4\x80\";\"1\";\"-7\";\"1.50\"\r\n";
    EXPECT_EQ(list.GetCsvText(), expected);
    // The same bytes are kept in a fixture file, read in binary mode so CR LF comes back
    // unchanged.
    std::ifstream file(BRENVIK_SOURCE_DIR "/tests/fixtures/list/expected.csv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), expected);
}

TEST_F(ListTest, CsvExportReportsFailuresAndAsksBeforeReplacing)
{
    testing_support::ScriptedUi ui;
    testing_support::TempFolder folder;
    Add("a", 1);
    const std::string path = folder / "liste.CSV";
    // The file does not exist yet, so asking is on but nothing is shown.
    EXPECT_TRUE(list.ExportCsvTo(path, true));
    EXPECT_TRUE(ui.Messages().empty());
    // The queued No answers the overwrite question: the old file is kept and the export returns
    // false.
    ui.QueueAnswer(platform::UiAnswer::No);
    Add("b", 2);
    EXPECT_FALSE(list.ExportCsvTo(path, true)); // the user keeps the file
    std::ifstream kept(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "\"a\";\"0\";\"1\";\"\"\r\n");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::YesNo);

    // A folder that does not exist makes writing fail: an error message that names the path is
    // shown, and the result is false.
    EXPECT_FALSE(list.ExportCsvTo(folder / "missing/liste.CSV", false));
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].icon, platform::UiIcon::Error);
    EXPECT_NE(ui.Messages()[1].text.find("missing/liste.CSV"), std::string::npos);
}

TEST_F(GroupedListTest, CsvIncludesCollapsedGroupsButNoGroupRows)
{
    Add("a", 1, "X");
    Add("b", 2, "Y");
    // Both groups are collapsed, so the only rows are the two group rows, yet the CSV holds both
    // entries and no line for either group.
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCsvText(), "\"a\";\"0\";\"1\";\"\"\r\n\"b\";\"0\";\"2\";\"\"\r\n");
}

TEST_F(ListTest, TabOrderWalksEditableCellsRowByRow)
{
    Add("a");
    Add("b");
    int row = 0;
    int index = 0;
    // FindEditableCell(row, index, backward, outRow, outIndex): only the column indices 0 (Name)
    // and 2 (Anzahl) are editable. Forward from row 0, index 2 goes to row 1, index 0. Moving past
    // the last cell, or back before the first, returns false.
    const struct {
        int row;
        int index;
        bool backward;
        bool found;
        int nextRow;
        int nextIndex;
    } cases[] = {
        {0, 0, false, true, 0, 2}, {0, 2, false, true, 1, 0}, {1, 2, false, false, 0, 0},
        {1, 0, true, true, 0, 2},  {0, 0, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.FindEditableCell(c.row, c.index, c.backward, row, index), c.found);
        if (c.found) {
            EXPECT_EQ(row, c.nextRow);
            EXPECT_EQ(index, c.nextIndex);
        }
    }
}

TEST_F(ListTest, EditingCommitsOnTabAndEndButNeverOnCancel)
{
    // Each EditNextCell commits the editor text into the record, then opens the next editable cell
    // in the same order FindEditableCell walks.
    TestRecord* a = Add("a", 1);
    TestRecord* b = Add("b", 2);
    list.BeginEdit(TestList::kName, a);
    ASSERT_TRUE(link.editorOpen);
    EXPECT_EQ(link.editorText, "a");
    EXPECT_EQ(link.editorRect, (platform::Rect{0, 0, 100, 19}));
    link.editorText = "A";
    list.EditNextCell(false); // commits, opens the number
    EXPECT_EQ(a->name, "A");
    EXPECT_EQ(link.editorText, "1");
    list.EditNextCell(false);
    EXPECT_EQ(link.editorText, "b");
    list.EditNextCell(false);
    link.editorText = "22";
    // At the last cell there is nowhere to move, so nothing is committed and the editor stays
    // open; CancelEdit then drops the typed 22.
    list.EditNextCell(false); // last cell: nothing happens
    EXPECT_TRUE(list.IsEditing());
    list.CancelEdit();
    EXPECT_EQ(b->number, 2);
    EXPECT_FALSE(link.editorOpen);
    list.BeginEdit(TestList::kNumber, b);
    link.editorText = "5";
    list.EndEdit();
    EXPECT_EQ(b->number, 5);
    // Four commits: "A", the unchanged "1", the unchanged "b" and "5". Unchanged text is committed
    // as well, while the cancelled edit adds nothing.
    EXPECT_EQ(list.commits.size(), 4u);
}

TEST_F(ListTest, RemovingTheEditedEntryCancelsTheEditor)
{
    TestRecord* a = Add("a");
    list.BeginEdit(TestList::kName, a);
    // Removing the entry under edit closes the editor, so the later EndEdit has nothing left to
    // commit.
    list.RemoveEntry(a);
    EXPECT_FALSE(link.editorOpen);
    list.EndEdit();
    EXPECT_TRUE(list.commits.empty());
}

TEST_F(ListTest, MultiLineEditorCoversTheListAndAtLeastOneRow)
{
    // The second flag asks for the multi-line editor. Its records are heap copies that the test
    // deletes at the end, because this list is not the fixture's.
    TestList multi(false, true);
    multi.SetWindowLink(&link);
    multi.InitColumns();
    TestRecord r;
    r.name = "a";
    for (int i = 0; i < 12; ++i)
        multi.AddEntry(new TestRecord(r));
    void* last = multi.GetRowData(11);
    multi.BeginEdit(TestList::kName, multi.GetRowData(0));
    // For row 0, the editor spans x 30 to the client's right edge 300, and y 0 to 180.
    EXPECT_EQ(link.editorRect, (platform::Rect{30, 0, 300, 180}));
    link.client = {300, 100};
    multi.BeginEdit(TestList::kName, last); // row 11 lies below the client bottom
    // With only 100 pixels of client height, row 11 (top 11 x 19 = 209) lies below it, so the
    // editor shrinks to that one row, 209..228.
    EXPECT_EQ(link.editorRect, (platform::Rect{30, 209, 300, 228}));
    multi.CancelEdit();
    for (int i = 0; i < 12; ++i)
        delete static_cast<TestRecord*>(multi.GetRowData(i));
}

TEST_F(ListTest, RowDrawingUsesShadingBoldGridAndTextColours)
{
    TestRecord* a = Add("a");
    a->shaded = true;
    a->bold = true;
    a->red = true;
    Add("b");
    list.SelectRow(1, true);
    platform::RecordingCanvas canvas;
    const auto fills = [&] {
        std::vector<platform::Color> colors;
        for (const auto& r : canvas.Records()) {
            if (r.op == platform::RecordingCanvas::Op::FillRect)
                colors.push_back(r.color);
        }
        return colors;
    };
    // Row 0 is shaded, bold and red. The first fill is the shading grey and the second paints the
    // area right of the columns white. The text is drawn at weight 700 in red, and grid lines use
    // the shading grey.
    list.DrawItem(canvas, 0, {0, 0, 300, 19}, false, true);
    EXPECT_EQ(fills()[0], platform::Rgb(229, 229, 229)); // shaded window
    EXPECT_EQ(fills()[1], platform::Rgb(255, 255, 255)); // right of the columns
    bool boldRedText = false;
    bool gridPen = false;
    for (const auto& r : canvas.Records()) {
        if (r.op == platform::RecordingCanvas::Op::Text && r.text.text == "a")
            boldRedText = r.state.font.weight == 700 && r.state.textColor == platform::Rgb(220, 0, 0);
        if (r.op == platform::RecordingCanvas::Op::Line && r.state.pen.color == platform::Rgb(229, 229, 229))
            gridPen = true;
    }
    EXPECT_TRUE(boldRedText);
    EXPECT_TRUE(gridPen);

    canvas.ClearRecords();
    // Row 1 is selected and drawn with the first flag set: it fills with the highlight colour and
    // draws a focus rectangle last.
    list.DrawItem(canvas, 1, {0, 0, 300, 19}, true, true);
    EXPECT_EQ(fills()[0], g_listColors.highlight);
    EXPECT_EQ(canvas.Records().back().op, platform::RecordingCanvas::Op::FocusRect);

    canvas.ClearRecords();
    // With both flags false, row 1, though selected, fills with the window colour and draws all of
    // its text in grey.
    list.DrawItem(canvas, 1, {0, 0, 300, 19}, false, false);
    EXPECT_EQ(fills()[0], g_listColors.window);
    for (const auto& r : canvas.Records()) {
        if (r.op == platform::RecordingCanvas::Op::Text) {
            EXPECT_EQ(r.state.textColor, g_listColors.grayText);
        }
    }
}

TEST_F(ListTest, CheckColumnDrawsAFramedSquareCrossedWhenTicked)
{
    TestRecord* a = Add("a");
    platform::RecordingCanvas canvas;
    const auto checkBox = [&] {
        std::vector<platform::RecordingCanvas::Record> box;
        for (const auto& r : canvas.Records()) {
            // Keeps every rectangle, plus any line that starts in the check cell's x range and
            // touches neither end at y 18, which leaves out the grid line along the row's bottom.
            if ((r.op == platform::RecordingCanvas::Op::Rectangle) ||
                (r.op == platform::RecordingCanvas::Op::Line && r.points[0].x >= 106 && r.points[0].x < 124 &&
                 r.points[0].y != 18 && r.points[1].y != 18))
                box.push_back(r);
        }
        return box;
    };
    list.DrawItem(canvas, 0, {0, 0, 300, 19}, false, true);
    auto box = checkBox();
    ASSERT_EQ(box.size(), 1u);
    // Cell 100..130 less 6 and 2 pixels: 106..124 x 2..17, a 15-pixel square shrunk by 1.
    EXPECT_EQ(box[0].rect, (platform::Rect{108, 3, 121, 16}));
    a->ticked = true;
    canvas.ClearRecords();
    list.DrawItem(canvas, 0, {0, 0, 300, 19}, false, true);
    // Ticking adds two crossing lines to the frame, three records in all.
    EXPECT_EQ(checkBox().size(), 3u);
}

TEST_F(ListTest, HeaderArrowsShrinkWithTheKeyRank)
{
    // Resulting keys: Name ascending, then Anzahl descending.
    list.HeaderClick(1, false);
    list.HeaderClick(3, true);
    list.HeaderClick(3, false); // second key descending
    platform::RecordingCanvas canvas;
    // Each arrow is a triangle of three lines, drawn in a square as wide as the header is high at
    // the item's right edge. The inset grows with the key rank, so later keys draw smaller arrows.
    list.DrawHeader(canvas, {0, 0, 400, 19}, 0);
    std::vector<std::vector<platform::Point>> lines;
    for (const auto& r : canvas.Records()) {
        if (r.op == platform::RecordingCanvas::Op::Line)
            lines.push_back(r.points);
    }
    // Name (0..100): arrow square 81..100 inset 4: ascending, flat side on top.
    // Anzahl (130..190): square 171..190 inset 5: descending, flat side below.
    const std::vector<std::vector<platform::Point>> expected = {
        {{96, 4}, {85, 4}}, {{85, 4}, {90, 15}}, {{90, 15}, {96, 4}},
        {{176, 14}, {180, 5}}, {{180, 5}, {185, 14}}, {{185, 14}, {176, 14}},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ListTest, NarrowHeaderItemsHaveNoArrow)
{
    list.HeaderClick(2, false); // OK is 30 wide, narrower than 2 x 19
    platform::RecordingCanvas canvas;
    list.DrawHeader(canvas, {0, 0, 400, 19}, 0);
    for (const auto& r : canvas.Records())
        EXPECT_NE(r.op, platform::RecordingCanvas::Op::Line);
}

TEST_F(ListTest, RedrawQueueRedrawsShownEntriesOnce)
{
    TestRecord* a = Add("a");
    TestRecord gone;
    // The same entry queued twice yields one repaint, and an entry the list does not hold yields
    // none. The first drain empties the queue, so the second one invalidates nothing.
    list.QueueRedraw(a);
    list.QueueRedraw(a);
    list.QueueRedraw(&gone);
    link.invalidations = 0;
    list.DrainRedrawQueue();
    EXPECT_EQ(link.invalidations, 1);
    list.DrainRedrawQueue();
    EXPECT_EQ(link.invalidations, 1);
}

TEST_F(ListTest, GroupDateTextsByDayMonthYear)
{
    g_LanguageTable = {{"MONTH_MARCH", "M\xE4rz"}};
    ccListBoxColumn column;
    // Data type 80 is used here for a date column.
    column.dataType = 80;
    const ccVariant date = ccVariant::FromDate(45356.5); // 5 March 2024 12:00
    const struct {
        int grouping;
        bool groupRow;
        const char* text;
    } cases[] = {
        {0, true, "05.03.2024 12:00"}, {100, true, "05.03.2024"}, {110, true, "M\xE4rz 2024"},
        {120, true, "2024"},           {120, false, "05.03.2024 12:00"},
    };
    for (const auto& c : cases) {
        column.dateGrouping = c.grouping;
        EXPECT_EQ(list.GetCellText(column, date, c.groupRow), c.text);
    }
    g_LanguageTable.clear();
}

} // namespace
