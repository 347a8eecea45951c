/*
 * Gives the list-control tests a ccListBox subclass whose rows are TestRecord pointers passed
 * around as void* data. Each override casts that pointer back and reads or writes the record's
 * fields, so the test owns the records and must keep them alive while the list uses them.
 * InitColumns registers five columns; the last one becomes the grouping column only when the list
 * is built grouped. Edits, clicks, selection changes, double clicks, context menus and width
 * changes are counted or logged in public members, which a test inspects after driving the list.
 */
#pragma once
// A list for the list-control tests: text, check, whole-number and
// optional-number columns over plain records, optionally grouped by a text,
// with editable name and number cells and the drawing flags of a record.

#include "support/ccListBox.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The overrides read and write these fields through the void* row pointer, so a change a test
// makes here shows on the next redraw of that row.
struct TestRecord {
    std::string name;
    int32_t number = 0;
    double optional = -9.123e19;
    bool ticked = false;
    std::string group;
    bool bold = false;
    bool shaded = false;
    bool red = false;
};

class TestList : public ccListBox {
public:
    // These ids are passed to AddColumn and compared in every override. They start at 1, so column
    // 0 matches none of them and falls to the default branches.
    enum : unsigned { kName = 1, kTick = 2, kNumber = 3, kOptional = 4, kGroup = 5 };

    explicit TestList(bool grouped = false, bool multiLineNames = false)
        : m_grouped(grouped), m_multiLineNames(multiLineNames)
    {
    }

    void InitColumns() override
    {
        AddColumn(kName, "Name", 100, 10);
        AddColumn(kTick, "OK", 30, 30);
        AddColumn(kNumber, "Anzahl", 60, 520);
        AddColumn(kOptional, "Wert", 60, 41, 2);
        // The group column is registered with width 0 and false as its last argument. It still
        // supplies each row's group text through GetCellValue, and it is made the grouping column
        // only when the list was built grouped.
        ccListBoxColumn* group = AddColumn(kGroup, "Gruppe", 0, 10, 0, nullptr, false);
        if (m_grouped)
            AddGroupColumn(group);
    }

    // Maps a column id to the matching record field as a variant. The tick becomes 1 or 0. An
    // empty group text yields an empty variant rather than an empty string, and so does any
    // unknown column.
    ccVariant GetCellValue(unsigned column, void* data) override
    {
        const TestRecord& r = *static_cast<TestRecord*>(data);
        switch (column) {
        case kName:
            return ccVariant::FromText(r.name);
        case kTick:
            return ccVariant::FromLong(r.ticked ? 1 : 0);
        case kNumber:
            return ccVariant::FromLong(r.number);
        case kOptional:
            return ccVariant::FromDouble(r.optional);
        case kGroup:
            return r.group.empty() ? ccVariant{} : ccVariant::FromText(r.group);
        default:
            return {};
        }
    }
    // Only the name and number cells accept edits, which is why SetCellText handles just those
    // two.
    bool IsCellEditable(unsigned column, void*) override { return column == kName || column == kNumber; }
    bool IsCellMultiLine(unsigned column, void*) override { return m_multiLineNames && column == kName; }
    // Logs each commit before applying it. Any column other than kName is treated as the number,
    // and atoi reads only a leading number: "12abc" stores 12 and "abc" stores 0.
    void SetCellText(unsigned column, void* data, const std::string& text) override
    {
        commits.emplace_back(column, text);
        TestRecord& r = *static_cast<TestRecord*>(data);
        if (column == kName)
            r.name = text;
        else
            r.number = std::atoi(text.c_str());
    }
    // The tick flips only for a click in kTick with a row under it, and then that row is redrawn.
    // Every click counts in cellClicks, whether or not it hits a row.
    void OnCellClicked(int, int, unsigned column, void* data, int) override
    {
        if (column == kTick && data) {
            static_cast<TestRecord*>(data)->ticked = !static_cast<TestRecord*>(data)->ticked;
            RedrawEntry(data);
        }
        ++cellClicks;
    }
    void OnSelectionChanged() override { ++selectionChanges; }
    void OnEntryDoubleClicked(void* data) override { doubleClicked = data; }
    void OnContextMenu(int x, int y) override { contextMenus.emplace_back(x, y); }
    void OnColumnWidthChanged(unsigned column, int width) override { widthChanges.emplace_back(column, width); }
    bool IsEntryBold(void* data) override { return static_cast<TestRecord*>(data)->bold; }
    bool IsEntryShaded(void* data) override { return static_cast<TestRecord*>(data)->shaded; }
    // Red rows use a fixed red; every other row keeps the colour the list passes in.
    platform::Color GetEntryTextColor(void* data, unsigned, platform::Color normal, bool) override
    {
        return static_cast<TestRecord*>(data)->red ? platform::Rgb(220, 0, 0) : normal;
    }

    // Public logs for the tests to read: each commit as (column, text), each width change as
    // (column, width) and each context menu as its (x, y).
    std::vector<std::pair<unsigned, std::string>> commits;
    std::vector<std::pair<unsigned, int>> widthChanges;
    std::vector<std::pair<int, int>> contextMenus;
    int selectionChanges = 0;
    int cellClicks = 0;
    // The data of the last double-clicked row; it stays null until a double click happens.
    void* doubleClicked = nullptr;

private:
    bool m_grouped;
    bool m_multiLineNames;
};

} // namespace testing_support
