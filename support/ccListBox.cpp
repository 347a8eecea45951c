/*
 * A list of opaque data pointers shown as rows of a tree. Under a root sentinel there is one group
 * level per group column, and entries sit in the innermost group. Siblings are kept in sort order,
 * and each child list stores row counts, which RecountRows refreshes up the ancestor chain, so
 * RowOf and GetRowEntry can map between rows and nodes. Selection lives on the nodes, counted by
 * m_selectedCount, while caret and anchor are row numbers shifted by RowsInserted and RowsErased.
 * The window is reached through m_link, which may be null, and subclasses supply cell values,
 * editing and looks through the hooks called here.
 */
#include "support/ccListBox.h"

#include "platform/CodePage.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "platform/SafeFileWriter.h"
#include "support/ccDateTime.h"
#include "support/ccDrawValue.h"
#include "support/ccHLSColor.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"
#include "support/ccTypedValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

// The colours every list draws with; DrawItem, DrawIndent, DrawGroupRow and the header read them.
ccListColors g_listColors;

// Scales the columns after fromIndex so that the widths add up to clientWidth and keeps the
// columns up to fromIndex as they are. The last column takes the remainder so that rounding leaves
// no gap. Example: widths {100,100,100}, fromIndex 0 and client 250 give fixed 100, rest 200 and
// available 150, so the middle column becomes 75, the last 150-75 = 75, and the total is 250.
void ccFitColumnWidths(std::vector<int>& widths, int fromIndex, int clientWidth)
{
    const int count = static_cast<int>(widths.size());
    const auto pass = [&](int from) {
        // A negative fromIndex, one out of range or the last column leaves nothing behind it to
        // stretch, so every column is scaled.
        const int first = (from < 0 || from >= count - 1) ? 0 : from + 1;
        long long total = 0;
        long long fixed = 0;
        for (int i = 0; i < count; ++i) {
            total += widths[i];
            if (i < first)
                fixed += widths[i];
        }
        // Widths that already fit are left alone, which also ends the second pass at once when the
        // first succeeded.
        if (count == 0 || total == clientWidth)
            return;
        const long long rest = total - fixed;
        const long long available = clientWidth - fixed;
        long long given = 0;
        for (int i = first; i < count - 1; ++i) {
            // All stretched columns 0 wide leave nothing to share out.
            widths[i] = rest > 0 ? platform::SaturatingToInt(static_cast<double>(widths[i]) * available / rest) : 5;
            given += widths[i];
        }
        // SaturatingToInt keeps a huge or negative remainder within int range.
        widths[count - 1] = platform::SaturatingToInt(static_cast<double>(available - given));
        // Any scaled column under 6 pixels is set to 5, which can push the total past clientWidth.
        for (int i = first; i < count; ++i) {
            if (widths[i] < 6)
                widths[i] = 5;
        }
    };
    pass(fromIndex);
    // When the columns after fromIndex could not absorb the difference, because of the minimum
    // width or because the fixed columns alone are too wide, every column is scaled once more.
    if (fromIndex >= 0 && fromIndex < count - 1)
        pass(-1);
}

// Example: NotLast with one selected row at row 4 of 5 gives false, and at row 3 gives true; every
// rule is false with no selection.
bool ccDependentControlEnabled(ccDependentRule rule, int selected, int row, int count)
{
    switch (rule) {
    case ccDependentRule::OneSelected:
        return selected == 1;
    case ccDependentRule::AnySelected:
        return selected > 0;
    case ccDependentRule::NotFirst:
        return selected == 1 && row >= 1;
    case ccDependentRule::NotLast:
        return selected == 1 && row < count - 1;
    }
    return false;
}

namespace {

// Days since the OLE date origin, 30 Dec 1899, of a calendar day.
double OleDate(int year, int month, int day)
{
    // Years are counted from March so that the leap day ends the year: January and February belong
    // to the year before.
    const int y = year - (month <= 2 ? 1 : 0);
    // Floors the division for negative years, so each era is a whole 400-year cycle of 146097
    // days.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Day of the March-based year: with January, month+9 = 10 gives (1530+2)/5 = 306, and day 1
    // adds 0.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The Unix epoch day yields y 1969, era 4, yoe 369, doy 306 and doe 135080; 4*146097 + 135080
    // = 719468, so the count is 0. Adding 25569, the epoch's own day number from the OLE origin,
    // gives the result.
    const long long daysSince1970 = static_cast<long long>(era) * 146097 + doe - 719468;
    return static_cast<double>(daysSince1970 + 25569);
}

// A group column's value with the parts below its date grouping removed.
ccVariant GroupingValue(const ccListBoxColumn& column, const ccVariant& value)
{
    // Columns without date grouping, and empty values, group by the value itself.
    if (column.dateGrouping == 0 || value.vt == VT_EMPTY)
        return value;
    const ccDateTime date(value);
    // Values that are not a usable date all fall into the empty group.
    if (!date.IsSet() || date.GetYear() <= 0)
        return {};
    switch (column.dateGrouping) {
    // Grouping 100 keeps the day, 110 moves to the first of the month and 120 to the first of the
    // year, so every value of one period yields one equal date.
    case 100:
        return ccVariant::FromDate(OleDate(date.GetYear(), date.GetMonth(), date.GetDay()));
    case 110:
        return ccVariant::FromDate(OleDate(date.GetYear(), date.GetMonth(), 1));
    case 120:
        return ccVariant::FromDate(OleDate(date.GetYear(), 1, 1));
    default:
        return value;
    }
}


// Counts the group ancestors: an entry directly under the root has depth 0, and one inside a
// top-level group has depth 1. The indent is drawn from this.
int Depth(const ccListBoxEntry* node)
{
    int depth = 0;
    for (const ccListBoxEntry* p = node->parent; p && p->parent; p = p->parent)
        ++depth;
    return depth;
}

// A node counts as its own descendant.
bool IsDescendant(const ccListBoxEntry* node, const ccListBoxEntry* ancestor)
{
    for (const ccListBoxEntry* p = node; p; p = p->parent) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// Calls f(row, node) for the rows below `node`, top to bottom, while f
// returns true; false when f stopped the walk.
template <typename F>
bool WalkRowsFrom(ccListBoxEntry& node, int& row, F& f)
{
    // The counter is shared across the recursion. Only expanded children are descended into, so
    // the numbers match the shown rows and the contents of collapsed groups are skipped.
    for (ccListBoxEntry* child = node.children.First(); child; child = ccListBoxChildren::Next(child)) {
        if (!f(row++, *child))
            return false;
        if (child->expanded && !WalkRowsFrom(*child, row, f))
            return false;
    }
    return true;
}

template <typename F>
void WalkRows(ccListBoxEntry& root, F&& f)
{
    // The root's own row is not counted: its first child is row 0.
    int row = 0;
    WalkRowsFrom(root, row, f);
}

} // namespace

ccListBox::ccListBox()
{
    // The root is a permanent sentinel that is always expanded; IsShown and RowOf rely on it
    // having no parent.
    m_root.type = ccListBoxEntry::kRoot;
    m_root.expanded = true;
}

ccListBox::~ccListBox()
{
    // The link is cleared before it is told, so anything the link calls back during ListDestroyed
    // finds this list without a window.
    if (ccListBoxWindowLink* link = m_link) {
        m_link = nullptr;
        link->ListDestroyed();
    }
}

void ccListBox::SetDoubleClickCommand(unsigned command, wxWindow* target)
{
    m_doubleClickCommand = command;
    m_commandTarget = target;
}

void ccListBox::SetDeleteCommands(unsigned command, unsigned shiftCommand)
{
    m_deleteCommand = command;
    m_shiftDeleteCommand = shiftCommand;
}

platform::Font ccListBox::GetFont(bool bold, bool italic, bool strikeOut) const
{
    // Without a base font a default Font is used. Bold sets weight 700; italic and strike-out are
    // only ever added to the base font's flags, never removed.
    platform::Font font = m_baseFont.value_or(platform::Font{});
    if (bold)
        font.weight = 700;
    font.italic = font.italic || italic;
    font.strikeOut = font.strikeOut || strikeOut;
    return font;
}

// --- columns ---------------------------------------------------------------------

ccListBoxColumn* ccListBox::AddColumn(unsigned id, const char* title, int width, int dataType, int formatOption,
                                      const char* formatText, bool displayed, const char* key, int reserved)
{
    auto column = std::make_unique<ccListBoxColumn>();
    column->id = id;
    column->title = title ? title : "";
    column->width = width;
    column->dataType = dataType;
    column->formatOption = formatOption;
    column->formatText = formatText ? formatText : "";
    // Without a key the column id in decimal text serves as the key, so id 12 gets "12".
    column->key = key ? key : ccLongToString(static_cast<int32_t>(id));
    column->reserved = reserved;
    // The pointer stays valid after the move because the column lives in its unique_ptr for the
    // list's lifetime.
    ccListBoxColumn* added = column.get();
    m_columns.push_back(std::move(column));
    // Only displayed columns get a place in m_displayed and change the layout; the others stay
    // reachable through m_columns.
    if (displayed) {
        m_displayed.push_back(added);
        LayoutChanged();
    }
    return added;
}

// The order of calls is the nesting order of group levels. Entries already in the list keep their
// places until Resort(true) adds them again through FindOrCreateGroup.
void ccListBox::AddGroupColumn(ccListBoxColumn* column) { m_groupColumns.push_back(column); }

// One row height of indent per group level: an 18-pixel row with 2 group columns gives 36.
int ccListBox::GetIndentWidth() const { return m_rowHeight * GetGroupColumnCount(); }

int ccListBox::GetTotalWidth() const
{
    int total = GetIndentWidth();
    for (const ccListBoxColumn* column : m_displayed)
        total += column->width;
    return total;
}

// --- comparing and inserting ---------------------------------------------------------

int ccListBox::CompareNodes(const ccListBoxEntry& a, const ccListBoxEntry& b)
{
    // Two groups compare by their group value in their column's direction. Otherwise the sort
    // columns decide in order, the first non-zero result wins, and 0 means equal or no sort
    // columns.
    if (a.type == ccListBoxEntry::kGroup && b.type == ccListBoxEntry::kGroup) {
        const int result = ccCompareValues(a.groupColumn->dataType, a.groupValue, b.groupValue);
        return a.groupColumn->descending ? -result : result;
    }
    for (const ccListBoxColumn* column : m_sortColumns) {
        int result = ccCompareValues(column->dataType, GetCellSortValue(column->id, a.data),
                                     GetCellSortValue(column->id, b.data));
        if (column->descending)
            result = -result;
        if (result != 0)
            return result;
    }
    return 0;
}

int ccListBox::CompareWithNewEntry(const ccListBoxEntry& other)
{
    // Reads the new entry's keys from m_newEntryKeys, so this is only meaningful inside
    // InsertSorted, right after they are made. A negative result puts the new entry before
    // `other`.
    for (std::size_t i = 0; i < m_sortColumns.size(); ++i) {
        const ccListBoxColumn* column = m_sortColumns[i];
        int result = ccCompareSortKeys(column->dataType, m_newEntryKeys[i],
                                       ccMakeSortKey(column->dataType, GetCellSortValue(column->id, other.data)));
        if (column->descending)
            result = -result;
        if (result != 0)
            return result;
    }
    return 0;
}

ccListBoxEntry* ccListBox::InsertSorted(ccListBoxEntry* parent, ccListBoxEntry* node)
{
    // Upper bound: a node equal to others goes after them, so equal entries
    // keep the order in which they came.
    node->parent = parent;
    ccListBoxEntry* inserted = nullptr;
    if (node->type == ccListBoxEntry::kEntry && !m_sortColumns.empty()) {
        // The new entry is compared with a whole path of others: its sort
        // values are read and folded once, not at every comparison.
        m_newEntryKeys.resize(m_sortColumns.size());
        for (std::size_t i = 0; i < m_sortColumns.size(); ++i)
            m_newEntryKeys[i] = ccMakeSortKey(m_sortColumns[i]->dataType,
                                              GetCellSortValue(m_sortColumns[i]->id, node->data));
        // The comparator ignores its first argument, which is the new node, and compares the
        // precomputed keys with `b`.
        inserted = parent->children.InsertUpperBound(
            node, [this](const ccListBoxEntry&, const ccListBoxEntry& b) { return CompareWithNewEntry(b) < 0; });
    } else {
        inserted = parent->children.InsertUpperBound(
            node, [this](const ccListBoxEntry& a, const ccListBoxEntry& b) { return CompareNodes(a, b) < 0; });
    }
    // The parent's count, and every ancestor's, must include the new row before RowOf is asked
    // about it.
    RecountRows(parent);
    return inserted;
}

bool ccListBox::IsShown(const ccListBoxEntry* node) const
{
    // Every ancestor must be expanded; the root always is, so entries without group levels are
    // always shown.
    for (const ccListBoxEntry* p = node->parent; p; p = p->parent) {
        if (!p->expanded)
            return false;
    }
    return true;
}

// A shown node's row: the row after its parent's (none for the root) plus
// the rows of the siblings before it, as the tree counts them.
int ccListBox::RowOf(const ccListBoxEntry* node) const
{
    if (node == &m_root || !IsShown(node))
        return -1;
    int row = 0;
    // Example: root children G1 (expanded, two entries) and G2. G2 has 3 rows before it under the
    // root, so it is row 3. G1's second entry has 1 row before it plus 1 for G1, giving 2, and G1
    // adds 0, so the result is 2.
    for (const ccListBoxEntry* n = node; n != &m_root; n = n->parent)
        row += n->parent->children.RowsBefore(n) + (n->parent == &m_root ? 0 : 1);
    return row;
}

void ccListBox::RecountRows(ccListBoxEntry* node)
{
    // Each node's stored count is its own row plus, when expanded, all rows below it. It must be
    // refreshed from the changed node up to the root after any insertion, removal or expansion
    // below it.
    for (ccListBoxEntry* n = node; n != &m_root; n = n->parent)
        n->parent->children.SetRows(n, 1 + (n->expanded ? n->children.Rows() : 0));
}

void ccListBox::RowsInserted(int first, int count)
{
    // Marks at or after the first inserted row move down: caret 5 with 2 rows inserted at 3
    // becomes 7.
    if (m_caret >= first)
        m_caret += count;
    if (m_anchor >= first)
        m_anchor += count;
}

void ccListBox::RowsErased(int first, int count)
{
    // Must run after the tree lost the rows, since the clamp uses the new row count. Marks past
    // the range move up; marks inside it go to `first`, or to the new last row. Example: erasing
    // rows 4..5 of 6 moves caret 5 to min(4, 3) = 3; -1 stays -1.
    const auto adjust = [&](int& index) {
        if (index >= first + count)
            index -= count;
        else if (index >= first)
            index = std::min(first, GetRowCount() - 1);
    };
    adjust(m_caret);
    adjust(m_anchor);
}

ccListBoxEntry* ccListBox::FindOrCreateGroup(void* data)
{
    // Descends one level per group column and returns the innermost group, or the root when there
    // are no group columns.
    ccListBoxEntry* node = &m_root;
    for (ccListBoxColumn* column : m_groupColumns) {
        // A stack node used only for comparing; it never enters the tree.
        ccListBoxEntry probe;
        probe.type = ccListBoxEntry::kGroup;
        probe.groupColumn = column;
        probe.groupValue = GroupingValue(*column, GetCellValue(column->id, data));
        // The groups that sort equal to the value lie together; among them
        // the one with the very same value.
        ccListBoxEntry* found = nullptr;
        for (ccListBoxEntry* child = node->children.LowerBound(
                 [&](const ccListBoxEntry& c) { return CompareNodes(c, probe) < 0; });
             child && !found && CompareNodes(*child, probe) == 0; child = ccListBoxChildren::Next(child)) {
            // Groups can sort equal without holding the very same value; ccSameVariant picks the
            // exact match.
            if (child->type == ccListBoxEntry::kGroup && ccSameVariant(child->groupValue, probe.groupValue))
                found = child;
        }
        if (!found) {
            // m_nodes owns every node of the tree; RemoveEntry and ClearEntries hand them back to
            // it.
            ccListBoxEntry* group = m_nodes.New();
            group->type = ccListBoxEntry::kGroup;
            group->groupColumn = column;
            group->groupValue = probe.groupValue;
            found = InsertSorted(node, group);
            // A new group in a shown place adds one row, so the caret and anchor below it shift.
            if (IsShown(found))
                RowsInserted(RowOf(found), 1);
        }
        node = found;
    }
    return node;
}

int ccListBox::AddEntryRows(void* data)
{
    // Runs no layout or repaint; Resort adds many entries this way and lays out once.
    ccListBoxEntry* group = FindOrCreateGroup(data);
    ccListBoxEntry* entry = m_nodes.New();
    entry->type = ccListBoxEntry::kEntry;
    entry->expanded = true;
    entry->data = data;
    ccListBoxEntry* inserted = InsertSorted(group, entry);
    m_entryIndex.Add(data, inserted);
    // An entry inside a collapsed group has no row, so it returns -1 without shifting any marks.
    if (!IsShown(inserted))
        return -1;
    const int row = RowOf(inserted);
    RowsInserted(row, 1);
    return row;
}

int ccListBox::AddEntry(void* data)
{
    const int row = AddEntryRows(data);
    // Layout and column fitting follow only when a row appeared.
    if (row >= 0)
        RowsChanged();
    return row;
}

bool ccListBox::RemoveEntry(void* data)
{
    const int row = FindRow(data);
    // FindRow gives -1 for data without a row, and the list is left as it was.
    if (row < 0)
        return false;
    // An editor on this entry would commit into freed data on focus loss.
    if (m_editing && m_editData == data)
        CancelEdit();
    m_entryIndex.Erase(data);
    // The groups the entry leaves empty go with it, upwards: the outermost
    // of them is cut off with everything below it.
    ccListBoxEntry* node = GetRowEntry(row);
    // Climbs while the parent has this node as its only child, so for example a group holding just
    // this entry goes with it.
    while (node->parent != &m_root && node->parent->children.size() == 1)
        node = node->parent;
    const int first = RowOf(node);
    // Counts the removed node's own row plus the rows below it when expanded, so the marks shift
    // by exactly what disappeared.
    const int count = 1 + (node->expanded ? node->children.Rows() : 0);
    // Unselects before erasing so that m_selectedCount stays equal to the number of selected
    // nodes.
    UnselectSubtree(*node);
    ccListBoxEntry* parent = node->parent;
    parent->children.Erase(node);
    m_nodes.Delete(node);
    // The ancestors' counts must drop before RowsErased compares marks with the new row count.
    RecountRows(parent);
    RowsErased(first, count);
    RowsChanged();
    UpdateDependentControls();
    return true;
}

// Runs no layout, repaint or notification; callers follow with what they need.
void ccListBox::ClearEntries()
{
    // The children are cleared before the nodes are deleted, so no child list is left pointing at
    // freed nodes.
    m_root.children.Clear();
    m_nodes.DeleteAll();
    m_entryIndex.Clear();
    m_selectedCount = 0;
    // -1 means no caret and no anchor.
    m_caret = m_anchor = -1;
}

void ccListBox::RemoveAllEntries()
{
    // Cancelled first, because the editor's m_editData would point at an entry the list no longer
    // holds.
    CancelEdit();
    ClearEntries();
    UpdateDependentControls();
    RowsChanged();
}

ccListBoxEntry* ccListBox::GetRowEntry(int row) const
{
    // Example with root children G1 (two entries) and G2: row 2 falls in G1 with 0 rows before it,
    // leaving offset 2; after G1's own row, offset 1 inside G1 lands on its second entry with 1
    // row before it, leaving 0.
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    // Down the tree: each level's counts say which child holds the row.
    const ccListBoxEntry* node = &m_root;
    int offset = row;
    for (;;) {
        int before = 0;
        ccListBoxEntry* child = node->children.ChildAtRow(offset, before);
        offset -= before;
        if (offset == 0)
            return child;
        --offset; // the child's own row
        node = child;
    }
}

void* ccListBox::GetRowData(int row) const
{
    const ccListBoxEntry* entry = GetRowEntry(row);
    // Group rows have no data and give nullptr.
    return entry && entry->type == ccListBoxEntry::kEntry ? entry->data : nullptr;
}

int ccListBox::FindRow(void* data) const
{
    const ccListBoxEntry* node = m_entryIndex.Find(data);
    // -1 for data never added or for an entry hidden in a collapsed group.
    return node ? RowOf(node) : -1;
}

void ccListBox::ExpandGroup(ccListBoxEntry* group, bool expand)
{
    const int row = RowOf(group);
    // A group's child rows are the same whether it is expanded or not, so this count is right
    // before and after the change.
    const int below = group->children.Rows();
    const bool changed = group->expanded != expand;
    // Rows hidden here lose their selection below: only the group's stays.
    group->expanded = expand;
    RecountRows(group);
    // Marks move only when the state really changed and the group itself is on a shown row.
    if (changed && row >= 0) {
        if (expand)
            RowsInserted(row + 1, below);
        else
            RowsErased(row + 1, below);
    }
    if (row >= 0) {
        ClearSelection();
        // The clicked group becomes the only selection and the new caret and anchor, whether it
        // was expanded or collapsed.
        SetSelected(*group, true);
        m_caret = m_anchor = row;
    }
    LayoutChanged();
}

void ccListBox::CollectData(const ccListBoxEntry& node, std::vector<void*>& out) const
{
    // Visits every child in sibling order, including those of collapsed groups, unlike WalkRows.
    node.children.ForEach([&](const ccListBoxEntry& child) {
        if (child.type == ccListBoxEntry::kEntry)
            out.push_back(child.data);
        else
            CollectData(child, out);
    });
}

void ccListBox::Resort(bool rebuild)
{
    if (rebuild) {
        // The top row is kept so the view does not jump after the rebuild.
        const int top = m_link ? m_link->GetTopRow() : 0;
        std::vector<void*> selected;
        // The selection, caret and anchor are saved as data pointers because their row numbers
        // change with the new order.
        GetSelectedEntries(selected);
        // The caret and the anchor stay on their entries.
        void* caret = GetRowData(m_caret);
        void* anchor = GetRowData(m_anchor);
        // Re-adding in the current order keeps entries with equal keys in
        // their order: the sort is stable.
        std::vector<void*> all;
        CollectData(m_root, all);
        ClearEntries();
        for (void* data : all)
            AddEntryRows(data);
        // A lone top-level group is opened so that the list does not show just one closed row.
        if (m_root.children.size() == 1 && m_root.children.First()->type == ccListBoxEntry::kGroup)
            ExpandGroup(m_root.children.First(), true);
        // Clears the selection that ExpandGroup may have set on the group before the saved one is
        // restored.
        ClearSelection();
        for (void* data : selected)
            SelectEntry(data, true);
        m_caret = caret ? FindRow(caret) : -1;
        m_anchor = anchor ? FindRow(anchor) : -1;
        if (m_link)
            m_link->SetTopRow(top);
    }
    // Even without a rebuild, a change of sort keys needs the header arrows and the column widths
    // laid out again.
    FitColumns(-1);
    LayoutChanged();
}

void ccListBox::FitColumns(int fromIndex)
{
    // A window not laid out yet has no width: fitting to it would squeeze
    // every column to 5 pixels and lose their proportions for good.
    if (!m_autoFitColumns || !m_link || m_link->GetBodyClientSize().cx <= 0)
        return;
    std::vector<int> widths;
    for (const ccListBoxColumn* column : m_displayed)
        widths.push_back(column->width);
    // The indent of the group levels is not the columns' to fill.
    ccFitColumnWidths(widths, fromIndex, m_link->GetBodyClientSize().cx - GetIndentWidth());
    for (std::size_t i = 0; i < widths.size(); ++i)
        m_displayed[i]->width = widths[i];
}

void ccListBox::LayoutChanged()
{
    // A list without a window only updates its model.
    if (m_link) {
        m_link->LayoutChanged();
        m_link->Invalidate();
    }
}

void ccListBox::RowsChanged()
{
    // Inside a batch only a flag is set, and EndBatch does the work once.
    if (m_batchDepth > 0) {
        m_layoutPending = true;
        return;
    }
    FitColumns(-1);
    LayoutChanged();
}

void ccListBox::Repaint()
{
    if (m_batchDepth > 0)
        m_repaintPending = true;
    else if (m_link)
        m_link->Invalidate();
}

// Batches nest: only the outermost one's destruction runs the deferred layout or repaint.
ccListBox::Batch::Batch(ccListBox& list) : m_list(list) { ++m_list.m_batchDepth; }

ccListBox::Batch::~Batch() { m_list.EndBatch(); }

void ccListBox::EndBatch()
{
    if (--m_batchDepth > 0)
        return;
    const bool layout = std::exchange(m_layoutPending, false);
    const bool repaint = std::exchange(m_repaintPending, false);
    // A pending layout includes a repaint, because LayoutChanged invalidates the window, so the
    // repaint is not queued again.
    if (layout)
        RowsChanged();
    else if (repaint)
        Repaint();
}

// --- selection -------------------------------------------------------------------

bool ccListBox::IsRowSelected(int row) const
{
    const ccListBoxEntry* entry = GetRowEntry(row);
    return entry && entry->selected;
}

void ccListBox::SetSelected(ccListBoxEntry& node, bool select)
{
    // Repeated calls with the same state leave m_selectedCount unchanged, so it always equals the
    // number of selected nodes.
    if (node.selected == select)
        return;
    node.selected = select;
    m_selectedCount += select ? 1 : -1;
}

void ccListBox::UnselectSubtree(ccListBoxEntry& node)
{
    SetSelected(node, false);
    // Once the count is 0 nothing is selected anywhere, so the rest of the subtree needs no visit.
    if (m_selectedCount == 0)
        return;
    node.children.ForEach([this](ccListBoxEntry& child) { UnselectSubtree(child); });
}

void ccListBox::SelectRow(int row, bool select)
{
    ccListBoxEntry* entry = GetRowEntry(row);
    if (!entry)
        return;
    // Repaints but does not call NotifySelectionChanged; callers do that when the user changed the
    // selection.
    SetSelected(*entry, select);
    Repaint();
}

bool ccListBox::SelectEntry(void* data, bool select)
{
    const int row = FindRow(data);
    SelectRow(row, select);
    return row >= 0;
}

void ccListBox::SelectEntries(const std::function<bool(void* data)>& select)
{
    // Only shown entries are asked; entries in collapsed groups and group rows keep their state.
    WalkRows(m_root, [&](int, ccListBoxEntry& node) {
        if (node.type == ccListBoxEntry::kEntry)
            SetSelected(node, select(node.data));
        return true;
    });
    Repaint();
}

void ccListBox::SelectOnlyEntries(const std::vector<void*>& data)
{
    // Rows that are selected lie anywhere: the walk ends once it met them all.
    int unmet = m_selectedCount;
    if (unmet > 0) {
        WalkRows(m_root, [&](int, ccListBoxEntry& node) {
            if (!node.selected)
                return true;
            // Selected group rows count toward `unmet` but stay selected.
            if (node.type == ccListBoxEntry::kEntry)
                SetSelected(node, false);
            return --unmet > 0;
        });
    }
    for (void* item : data) {
        ccListBoxEntry* node = m_entryIndex.Find(item);
        // Data not in the list, or hidden in a collapsed group, is skipped.
        if (node && IsShown(node))
            SetSelected(*node, true);
    }
    Repaint();
}

void ccListBox::ClearSelection()
{
    // Skips the walk when nothing is selected, but still repaints.
    if (m_selectedCount > 0)
        UnselectSubtree(m_root);
    Repaint();
}

void* ccListBox::GetSelectedEntryData()
{
    if (GetSelectedCount() != 1)
        return nullptr;
    // Refreshes the enabled state of the dependent controls as a side effect of every query.
    UpdateDependentControls();
    void* data = nullptr;
    WalkRows(m_root, [&](int, ccListBoxEntry& node) {
        if (!node.selected)
            return true;
        // A single selected group row gives nullptr.
        data = node.type == ccListBoxEntry::kEntry ? node.data : nullptr;
        return false;
    });
    return data;
}

void ccListBox::GetSelectedEntries(std::vector<void*>& out)
{
    // Appends to `out` without clearing it, in row order of the shown rows.
    if (GetSelectedCount() == 0)
        return;
    UpdateDependentControls();
    WalkRows(m_root, [&](int, ccListBoxEntry& node) {
        if (node.selected && node.type == ccListBoxEntry::kEntry)
            out.push_back(node.data);
        return true;
    });
}

bool ccListBox::SetSelectionRange(int from, int to)
{
    bool changed = false;
    // Works in either direction: (5, 2) selects rows 2..5.
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    WalkRows(m_root, [&](int row, ccListBoxEntry& node) {
        const bool select = row >= low && row <= high;
        // `changed` is computed before SetSelected, so it reports whether any row had to flip.
        changed = changed || node.selected != select;
        SetSelected(node, select);
        return true;
    });
    return changed;
}

void ccListBox::SetCaret(int row)
{
    m_caret = row;
    // Only a repaint: the caret row is not scrolled into view here.
    if (m_link)
        m_link->Invalidate();
}

bool ccListBox::ClickRow(int row, bool ctrl, bool shift)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    bool changed = false;
    // A shift-click without an anchor falls through to the ctrl or plain handling. Example of a
    // plain shift-click: anchor 2, click on 5 selects rows 2..5 only, moves the caret to 5 and
    // keeps the anchor at 2.
    if (shift && m_anchor >= 0) {
        if (ctrl) {
            // Ctrl+Shift adds the range to the selection and keeps the rest; the anchor stays.
            for (int i = std::min(m_anchor, row); i <= std::max(m_anchor, row); ++i) {
                ccListBoxEntry& node = *GetRowEntry(i);
                changed = changed || !node.selected;
                SetSelected(node, true);
            }
        } else {
            changed = SetSelectionRange(m_anchor, row);
        }
    } else if (ctrl) {
        ccListBoxEntry& node = *GetRowEntry(row);
        // Ctrl toggles the one row and makes it the new anchor; it always counts as a change.
        SetSelected(node, !node.selected);
        changed = true;
        m_anchor = row;
    } else {
        changed = SetSelectionRange(row, row);
        m_anchor = row;
    }
    SetCaret(row);
    return changed;
}

bool ccListBox::DragToRow(int row)
{
    if (m_anchor < 0 || GetRowCount() == 0)
        return false;
    // A drag beyond the ends selects up to the first or last row.
    row = std::clamp(row, 0, GetRowCount() - 1);
    const bool changed = SetSelectionRange(m_anchor, row);
    SetCaret(row);
    return changed;
}

bool ccListBox::NavigateKey(ccListKey key, bool shift, int pageRows)
{
    const int count = GetRowCount();
    if (count == 0)
        return false;
    const int caret = std::max(m_caret, 0);
    // A page moves one row less than fits, so one row stays in view: pageRows 10 moves 9. Pages
    // are at least 1 row.
    const int page = std::max(pageRows - 1, 1);
    int target = caret;
    switch (key) {
    case ccListKey::Up:
        target = caret - 1;
        break;
    case ccListKey::Down:
        // Without a caret, Down goes to row 0; Up computes -1 from caret 0 and is clamped to 0.
        target = m_caret < 0 ? 0 : caret + 1;
        break;
    case ccListKey::PageUp:
        target = caret - page;
        break;
    case ccListKey::PageDown:
        target = caret + page;
        break;
    case ccListKey::Home:
        target = 0;
        break;
    case ccListKey::End:
        target = count - 1;
        break;
    }
    target = std::clamp(target, 0, count - 1);
    // Shift extends from the anchor like a drag; without an anchor, or without Shift, the target
    // is clicked plainly.
    if (shift && m_anchor >= 0)
        return DragToRow(target);
    return ClickRow(target, false, false);
}

void ccListBox::NotifySelectionChanged()
{
    // The subclass hook runs first, then the controls are enabled to match the new selection.
    OnSelectionChanged();
    UpdateDependentControls();
}

// --- dependent controls --------------------------------------------------------------

void ccListBox::AddEnableOnSelection(unsigned id) { m_anySelectedIds.push_back(id); }
void ccListBox::AddEnableOnOneSelected(unsigned id) { m_oneSelectedIds.push_back(id); }
void ccListBox::AddEnableIfNotFirst(unsigned id) { m_notFirstIds.push_back(id); }
void ccListBox::AddEnableIfNotLast(unsigned id) { m_notLastIds.push_back(id); }

void ccListBox::UpdateDependentControls()
{
    if (!m_link)
        return;
    // The row is the first selected shown row; the walk stops there. It stays -1 when nothing
    // shown is selected.
    const int selected = GetSelectedCount();
    int row = -1;
    if (selected > 0) {
        WalkRows(m_root, [&](int r, ccListBoxEntry& node) {
            if (node.selected)
                row = r;
            return row < 0;
        });
    }
    const std::pair<const std::vector<unsigned>*, ccDependentRule> lists[] = {
        {&m_oneSelectedIds, ccDependentRule::OneSelected},
        {&m_anySelectedIds, ccDependentRule::AnySelected},
        {&m_notFirstIds, ccDependentRule::NotFirst},
        {&m_notLastIds, ccDependentRule::NotLast},
    };
    for (const auto& [ids, rule] : lists) {
        for (const unsigned id : *ids)
            m_link->EnableControl(id, ccDependentControlEnabled(rule, selected, row, GetRowCount()));
    }
}

// --- header ----------------------------------------------------------------------

void ccListBox::HeaderClick(int item, bool ctrl)
{
    // Item 0 is the indent header in front of the columns; item n is m_displayed[n-1].
    if (m_noHeaderSorting || item < 0 || item > static_cast<int>(m_displayed.size()))
        return;
    if (item == 0) {
        m_sortColumns.clear();
    } else {
        ccListBoxColumn* column = m_displayed[item - 1];
        // A column that is already a sort key flips its direction; Ctrl adds a new key after the
        // others, and a plain click makes it the only key.
        if (std::find(m_sortColumns.begin(), m_sortColumns.end(), column) != m_sortColumns.end())
            column->descending = !column->descending;
        else if (ctrl)
            m_sortColumns.push_back(column);
        else
            m_sortColumns = {column};
    }
    Resort(true);
}

bool ccListBox::CanResizeHeaderItem(int item) const
{
    const int count = static_cast<int>(m_displayed.size());
    if (item <= 0 || item > count)
        return false;
    // Under auto-fit the last column takes whatever is left, so it cannot be resized by hand.
    return !(m_autoFitColumns && item == count);
}

void ccListBox::HeaderItemResized(int item, int width)
{
    if (!CanResizeHeaderItem(item))
        return;
    ccListBoxColumn* column = m_displayed[item - 1];
    // Negative widths become 0; the hook is told the stored width.
    column->width = std::max(width, 0);
    OnColumnWidthChanged(column->id, column->width);
    // Keeps the resized column and those before it as they are and fits only the ones behind it.
    FitColumns(item - 1);
    LayoutChanged();
}

std::vector<int> ccListBox::HeaderItemRights() const
{
    std::vector<int> rights;
    // Element 0 is the right edge of the indent: an indent of 36 and columns 100 and 50 give {36,
    // 136, 186}.
    int x = GetIndentWidth();
    rights.push_back(x);
    for (const ccListBoxColumn* column : m_displayed) {
        x += column->width;
        rights.push_back(x);
    }
    return rights;
}

int ccListBox::HeaderItemAt(int x, int scrollX) const
{
    const std::vector<int> rights = HeaderItemRights();
    // x is in window coordinates; adding the scroll offset gives content coordinates. Left of the
    // content gives -1, as does anything right of the last column.
    const int unscrolled = x + scrollX;
    if (unscrolled < 0)
        return -1;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        if (unscrolled < rights[i])
            return static_cast<int>(i);
    }
    return -1;
}

// --- cells and editing -------------------------------------------------------------

int ccListBox::ColumnLeft(int index, int scrollX) const
{
    // The left edge in window coordinates of the displayed column at `index`, counted from the
    // indent.
    int x = GetIndentWidth() - scrollX;
    for (int i = 0; i < index; ++i)
        x += m_displayed[i]->width;
    return x;
}

int ccListBox::ColumnAt(int x, int scrollX) const
{
    const int item = HeaderItemAt(x, scrollX);
    // Maps header items to indexes into m_displayed; the indent and the area past the last column
    // give -1.
    return item >= 1 ? item - 1 : -1;
}

bool ccListBox::GetCellRect(unsigned columnId, void* data, std::optional<platform::Rect>& out) const
{
    out.reset();
    const int row = FindRow(data);
    if (row < 0)
        return false;
    const int scrollX = m_link ? m_link->GetScrollX() : 0;
    // The rectangle is relative to the body's client area: rows above the top row are off the top.
    const int top = (row - (m_link ? m_link->GetTopRow() : 0)) * m_rowHeight;
    for (std::size_t i = 0; i < m_displayed.size(); ++i) {
        if (m_displayed[i]->id == columnId) {
            const int left = ColumnLeft(static_cast<int>(i), scrollX);
            out = platform::Rect{left, top, left + m_displayed[i]->width, top + m_rowHeight};
            break;
        }
    }
    return true;
}

std::string ccListBox::GetCellText(const ccListBoxColumn& column, const ccVariant& value, bool groupRow) const
{
    const std::string text = ccGetValueText(column.dataType, column.formatOption, column.formatText.c_str(), value);
    // Only group rows of date-grouped columns of data types 70 and 80 get the shortened text.
    if (!groupRow || column.dateGrouping == 0 || (column.dataType != 70 && column.dataType != 80))
        return text;
    const ccDateTime date(value);
    if (!date.IsSet())
        return text;
    switch (column.dateGrouping) {
    case 100:
        // Day grouping writes type 80 as a two-digit day and month and a four-digit year,
        // separated by dots; type 70 keeps its normal text.
        return column.dataType == 80 ? platform::FormatText("%02d.%02d.%04d", date.GetDay(), date.GetMonth(), date.GetYear())
                                     : text;
    case 110:
        // Month grouping shows the language's long month name and the year.
        return ccGetMonthName(date.GetMonth(), false) + platform::FormatText(" %04d", date.GetYear());
    case 120:
        return platform::FormatText("%04d", date.GetYear());
    default:
        return text;
    }
}

platform::Rect ccListBox::ExpanderRect(int row, const platform::Rect& rect) const
{
    const ccListBoxEntry* entry = GetRowEntry(row);
    const int left = rect.left + (entry ? Depth(entry) : 0) * m_rowHeight;
    // A square of one row height indented by the depth, shrunk by 3 on each side: rowHeight 18,
    // depth 1 and left 0 give {21, top+3, 33, top+15}.
    platform::Rect box{left, rect.top, left + m_rowHeight, rect.top + m_rowHeight};
    box.Inflate(-3, -3);
    return box;
}

void ccListBox::RowClicked(int row, int x, int y)
{
    ccListBoxEntry* entry = GetRowEntry(row);
    if (!entry)
        return;
    const int scrollX = m_link ? m_link->GetScrollX() : 0;
    const int top = (row - (m_link ? m_link->GetTopRow() : 0)) * m_rowHeight;
    if (entry->type == ccListBoxEntry::kGroup) {
        // Only the left and top of this rectangle matter to ExpanderRect; the left is the scrolled
        // position of the content's left edge.
        const platform::Rect box = ExpanderRect(row, {-scrollX, top, 0, top + m_rowHeight});
        // Clicking the expander box toggles the group and opens no editor; a click elsewhere on a
        // group row goes on to the cell handling.
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
            CancelEdit();
            ExpandGroup(entry, !entry->expanded);
            return;
        }
    }
    const int index = ColumnAt(x, scrollX);
    if (index < 0) {
        // A click on the indent or past the last column ends any edit without committing it.
        CancelEdit();
        return;
    }
    const ccListBoxColumn* column = m_displayed[index];
    void* data = GetRowData(row);
    // The hook gets the click relative to the cell's top-left corner; for group rows `data` is
    // null.
    OnCellClicked(x - ColumnLeft(index, scrollX), y - top, column->id, data, row);
    // OnCellClicked may have refilled the list: look the entry up again.
    if (data && HasEntry(data) && IsCellEditable(column->id, data))
        BeginEdit(column->id, data);
    else
        CancelEdit();
}

void ccListBox::BeginEdit(unsigned columnId, void* data)
{
    EndEdit();
    // Committing may have refilled the list and freed this entry.
    if (!m_link || !HasEntry(data))
        return;
    std::optional<platform::Rect> cell;
    if (!GetCellRect(columnId, data, cell) || !cell)
        return;
    const bool multiLine = IsCellMultiLine(columnId, data);
    // A multi-line editor spans from x 30 to the right edge of the body and down to 20 pixels
    // above its bottom, but is always at least one row tall.
    if (multiLine) {
        const platform::Size client = m_link->GetBodyClientSize();
        cell->left = 30;
        cell->right = client.cx;
        cell->bottom = std::max(client.cy - 20, cell->top + m_rowHeight);
    }
    const ccVariant value = GetCellEditValue(columnId, data);
    // The edit state is set before the editor opens, so anything the link calls back during
    // OpenEditor already sees the edit.
    m_editing = true;
    m_editColumn = columnId;
    m_editData = data;
    m_link->OpenEditor(*cell, ccVariantToText(value), multiLine);
}

void ccListBox::EndEdit()
{
    if (!m_editing)
        return;
    const std::string text = m_link ? m_link->GetEditorText() : std::string();
    const unsigned column = m_editColumn;
    void* data = m_editData;
    // The state is copied and cleared before SetCellText, so a commit that refills the list or
    // ends editing again finds no open edit.
    CancelEdit();
    // Commits the editor's text even when it was not changed; without a window the text is empty.
    SetCellText(column, data, text);
    if (m_link)
        m_link->Invalidate();
}

void ccListBox::CancelEdit()
{
    if (!m_editing)
        return;
    // Discards the editor's text; nothing is written to the cell.
    m_editing = false;
    m_editData = nullptr;
    if (m_link) {
        m_link->CloseEditor();
        m_link->Invalidate();
    }
}

bool ccListBox::IsMultiLineEditor() { return m_editing && IsCellMultiLine(m_editColumn, m_editData); }

bool ccListBox::FindEditableCell(int row, int columnIndex, bool backward, int& outRow, int& outIndex)
{
    const int columns = static_cast<int>(m_displayed.size());
    const int cells = GetRowCount() * columns;
    const int step = backward ? -1 : 1;
    // Cells are numbered row by row: with 3 columns, row 2 and index 1 give cell 7. Forward, cell
    // 8 is row 2, index 2, and cell 9 is row 3, index 0. Group rows have no data and are skipped.
    for (int cell = row * columns + columnIndex + step; cell >= 0 && cell < cells; cell += step) {
        void* data = GetRowData(cell / columns);
        if (data && IsCellEditable(m_displayed[cell % columns]->id, data)) {
            outRow = cell / columns;
            outIndex = cell % columns;
            return true;
        }
    }
    return false;
}

void ccListBox::EditNextCell(bool backward)
{
    if (!m_editing)
        return;
    const int row = FindRow(m_editData);
    const auto column = std::find_if(m_displayed.begin(), m_displayed.end(),
                                     [this](const ccListBoxColumn* c) { return c->id == m_editColumn; });
    int nextRow = 0;
    int nextIndex = 0;
    // With no editable cell further on, the current editor stays open.
    if (row < 0 || column == m_displayed.end() ||
        !FindEditableCell(row, static_cast<int>(column - m_displayed.begin()), backward, nextRow, nextIndex))
        return;
    // BeginEdit commits the current cell first, as with any new edit.
    BeginEdit(m_displayed[nextIndex]->id, GetRowData(nextRow));
}

// --- drawing -----------------------------------------------------------------------

int ccListBox::EntryCount(const ccListBoxEntry& node) const
{
    int count = 0;
    // Counts entries at any depth below the node, including those in collapsed groups; the group
    // row shows this number.
    node.children.ForEach([&](const ccListBoxEntry& child) {
        count += child.type == ccListBoxEntry::kEntry ? 1 : EntryCount(child);
    });
    return count;
}

void ccListBox::DrawItem(platform::Canvas& canvas, int row, const platform::Rect& rect, bool focused, bool enabled)
{
    const ccListBoxEntry* entry = GetRowEntry(row);
    if (!entry)
        return;
    const ccListColors& c = g_listColors;
    canvas.SelectFont(GetFont(false, false, false));
    const bool isEntry = entry->type == ccListBoxEntry::kEntry;
    void* data = isEntry ? entry->data : nullptr;
    // The row's content starts after one row height of indent per depth level; DrawIndent fills
    // that part.
    const int left = rect.left + Depth(entry) * m_rowHeight;
    const bool shaded = isEntry && IsEntryShaded(data);
    const bool selected = entry->selected;
    const bool selectedLook = selected && m_showSelection && enabled;
    platform::Color background = isEntry ? c.window : c.btnFace;
    platform::Color text = c.windowText;
    // A disabled list shows no selection colours at all.
    if (!enabled) {
        background = c.window;
        text = c.grayText;
    } else if (selectedLook) {
        background = c.highlight;
        text = c.highlightText;
    }
    if (shaded)
        background = ccDarkenColor(background);
    const int totalRight = rect.left + GetTotalWidth();
    canvas.FillSolidRect({left, rect.top, totalRight, rect.bottom}, background);
    // Beyond the last column the row is filled with the window colour, and the max keeps that fill
    // from starting left of the row.
    canvas.FillSolidRect({std::max(totalRight, rect.left), rect.top, rect.right, rect.bottom}, c.window);
    canvas.SetBkMode(platform::BkMode::Transparent);
    if (isEntry) {
        canvas.SelectFont(GetFont(IsEntryBold(data), IsEntryItalic(data), IsEntryStrikeOut(data)));
        // Grid lines are a little lighter than the highlight on selected rows and a little darker
        // than the window elsewhere.
        const platform::Color grid = selectedLook ? ccChangeLuminance(c.highlight, 0.1f) : ccChangeLuminance(c.window, -0.1f);
        canvas.SelectPen(platform::Pen{1, grid});
        int x = left;
        for (const ccListBoxColumn* column : m_displayed) {
            const platform::Rect cell{x, rect.top, x + column->width, rect.bottom};
            x = cell.right;
            // Each cell draws its right line and its bottom line on its own last pixel. The bottom
            // line runs to cell.left - 1 so that it meets the previous cell's right line.
            canvas.MoveTo(cell.right - 1, cell.top);
            canvas.LineTo(cell.right - 1, cell.bottom - 1);
            canvas.LineTo(cell.left - 1, cell.bottom - 1);
            const ccVariant value = GetCellValue(column->id, data);
            // The hook gets the state's text colour and whether the row is selected, and may
            // choose a colour per cell.
            canvas.SetTextColor(GetEntryTextColor(data, column->id, text, selected));
            if (column->ownerDrawn) {
                DrawCell(canvas, cell, column->id, data);
            } else {
                platform::Rect inner = cell;
                // Leaves 6 pixels of padding left and right and 2 above and below.
                inner.Inflate(-6, -2);
                ccDrawValue(column->dataType, column->formatOption, column->formatText.c_str(), value, canvas, inner,
                            column->alignment);
            }
        }
    } else {
        canvas.SetTextColor(text);
        DrawGroupRow(canvas, *entry, row, rect, text);
    }
    // Drawn after the content so that the indent cells lie over the row's left part.
    DrawIndent(canvas, row, rect, selectedLook);
    if (focused && m_showSelection)
        canvas.DrawFocusRect({left, rect.top, totalRight, rect.bottom});
}

void ccListBox::DrawIndent(platform::Canvas& canvas, int row, const platform::Rect& rect, bool selectedLook)
{
    const ccListBoxEntry* entry = GetRowEntry(row);
    const int levels = Depth(entry);
    if (levels == 0)
        return;
    const ccListColors& c = g_listColors;
    canvas.SelectPen(platform::Pen{1, ccDarkenColor(selectedLook ? c.highlight : c.btnFace)});
    // The next row decides where a group's block ends; after the last row it is null.
    const ccListBoxEntry* next = GetRowEntry(row + 1);
    // The ancestor at each level, outermost first.
    std::vector<const ccListBoxEntry*> groups(static_cast<std::size_t>(levels));
    const ccListBoxEntry* p = entry->parent;
    // Walks up from the parent: groups[levels-1] is the parent, and groups[0] is the top-level
    // group.
    for (int level = levels - 1; level >= 0; --level, p = p->parent)
        groups[level] = p;
    for (int level = 0; level < levels; ++level) {
        const platform::Rect cell{rect.left + level * m_rowHeight, rect.top, rect.left + (level + 1) * m_rowHeight,
                                  rect.bottom};
        canvas.FillSolidRect(cell, c.btnFace);
        canvas.MoveTo(cell.right - 1, cell.top);
        canvas.LineTo(cell.right - 1, cell.bottom);
        // A level whose group does not contain the next row is closed with a bottom line. For the
        // last entry of an inner group followed by a row of the outer group, only the inner level
        // gets the line.
        if (!next || !IsDescendant(next, groups[level])) {
            canvas.MoveTo(cell.left, cell.bottom - 1);
            canvas.LineTo(cell.right, cell.bottom - 1);
        }
    }
}

void ccListBox::DrawGroupRow(platform::Canvas& canvas, const ccListBoxEntry& group, int row, const platform::Rect& rect,
                             platform::Color text)
{
    const ccListColors& c = g_listColors;
    const platform::Rect box = ExpanderRect(row, rect);
    canvas.SelectPen(platform::Pen{1, ccDarkenColor(c.btnFace)});
    // A separator runs along the bottom of the row from just right of the expander to the end of
    // the columns.
    canvas.MoveTo(box.right + 3, rect.bottom - 1);
    canvas.LineTo(rect.left + GetTotalWidth(), rect.bottom - 1);
    canvas.FillSolidRect(box, c.btnFace);
    canvas.Draw3dRect(box, c.btnHighlight, c.btnShadow);
    platform::Rect sign = box;
    sign.Inflate(-3, -3);
    if (sign.Width() % 2 == 0)
        --sign.bottom;
    canvas.SelectPen(platform::Pen{1, platform::Rgb(0, 0, 0)});
    const int midY = (sign.top + sign.bottom) / 2;
    const int midX = (sign.left + sign.right) / 2;
    canvas.MoveTo(sign.left, midY);
    canvas.LineTo(sign.right, midY);
    // A minus when expanded; a collapsed group adds the vertical bar and shows a plus.
    if (!group.expanded) {
        canvas.MoveTo(midX, sign.top);
        canvas.LineTo(midX, sign.bottom);
    }
    const ccListBoxColumn& column = *group.groupColumn;
    // An empty group value shows the language text LISTBOX_GROUP_EMPTY instead of an empty string.
    const std::string value = group.groupValue.vt == VT_EMPTY ? ccLngLookup("LISTBOX_GROUP_EMPTY")
                                                              : GetCellText(column, group.groupValue, true);
    const int count = EntryCount(group);
    // The marked German defaults appear when the language lacks the keys. One entry uses the
    // singular key, and the text reads like "<title>: <value> (3 Elemente)".
    const std::string word = ccGetLngText(count == 1 ? "Element [$LISTBOX_GROUP_ELEMENT$]" : "Elemente [$LISTBOX_GROUP_ELEMENTS$]");
    canvas.SetTextColor(text);
    canvas.TextOut(box.left - 3 + m_rowHeight, rect.top + 3,
                   column.title + ": " + value + " (" + ccLongToString(count) + " " + word + ")");
}

platform::Rect ccListBox::HeaderContentArea(const ccListBoxColumn* column, const platform::Rect& item,
                                            std::optional<platform::Rect>* arrow) const
{
    platform::Rect content = item;
    const auto key = std::find(m_sortColumns.begin(), m_sortColumns.end(), column);
    const int side = item.Height();
    // Sort-key columns reserve a square of the item's height on the right for the arrow, but only
    // when the item is at least twice as wide as it is high.
    if (key != m_sortColumns.end() && item.Width() >= 2 * side) {
        content.right -= side;
        if (arrow) {
            // Later keys get smaller arrows.
            const int rank = static_cast<int>(key - m_sortColumns.begin()) + 1;
            *arrow = platform::Rect{content.right, item.top, item.right, item.bottom};
            (*arrow)->Inflate(-3 - rank, -3 - rank);
        }
    }
    return content;
}

void ccListBox::DrawHeaderItem(platform::Canvas& canvas, const ccListBoxColumn* column, const platform::Rect& item)
{
    const ccListColors& c = g_listColors;
    canvas.FillSolidRect(item, c.btnFace);
    canvas.Draw3dRect(item, platform::Rgb(255, 255, 255), c.btnShadow);
    // A null column is the indent item, which gets only the frame.
    if (!column)
        return;
    std::optional<platform::Rect> arrow;
    platform::Rect textArea = HeaderContentArea(column, item, &arrow);
    if (arrow) {
        const int midX = (arrow->left + arrow->right) / 2;
        const platform::Pen light{1, c.btnHighlight};
        const platform::Pen dark{1, c.btnShadow};
        if (!column->descending) {
            // Ascending points down: the flat side at the top.
            canvas.SelectPen(dark);
            canvas.MoveTo(arrow->right, arrow->top);
            canvas.LineTo(arrow->left, arrow->top);
            canvas.LineTo(midX, arrow->bottom);
            canvas.SelectPen(light);
            canvas.LineTo(arrow->right, arrow->top);
        } else {
            canvas.SelectPen(dark);
            canvas.MoveTo(arrow->left, arrow->bottom);
            canvas.LineTo(midX, arrow->top);
            canvas.SelectPen(light);
            canvas.LineTo(arrow->right, arrow->bottom);
            canvas.LineTo(arrow->left, arrow->bottom);
        }
    }
    // Columns with an image, in a list with header images, show no title here.
    if (column->image >= 0 && m_headerImages)
        return;
    textArea.Inflate(-4, 0);
    canvas.SetBkMode(platform::BkMode::Transparent);
    const platform::Color old = canvas.SetTextColor(platform::Rgb(0, 0, 0));
    ccDrawTextCentered(canvas, textArea, kAlignLeft, column->title);
    canvas.SetTextColor(old);
}

platform::Rect ccListBox::HeaderImageArea(int columnIndex, const platform::Rect& client, int scrollX) const
{
    const int left = ColumnLeft(columnIndex, scrollX) + client.left;
    const platform::Rect item{left, client.top, left + m_displayed[columnIndex]->width, client.bottom};
    // The image area is the header item minus the space for the sort arrow.
    return HeaderContentArea(m_displayed[columnIndex], item, nullptr);
}

void ccListBox::DrawHeader(platform::Canvas& canvas, const platform::Rect& client, int scrollX)
{
    canvas.FillSolidRect(client, g_listColors.btnFace);
    canvas.SelectFont(GetFont(false, false, false));
    const std::vector<int> rights = HeaderItemRights();
    int left = client.left - scrollX;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        const int right = client.left - scrollX + rights[i];
        // Items without width, such as an indent of 0 when there are no group levels, are not
        // drawn.
        if (right > left)
            DrawHeaderItem(canvas, i == 0 ? nullptr : m_displayed[i - 1], {left, client.top, right, client.bottom});
        left = right;
    }
}

// --- CSV and redrawing ---------------------------------------------------------------

void ccListBox::WriteCsvEntries(const ccListBoxEntry& node, std::string& out)
{
    // Every entry is written, including those in collapsed groups; group rows only lead to their
    // entries.
    node.children.ForEach([&](const ccListBoxEntry& child) {
        if (child.type != ccListBoxEntry::kEntry) {
            WriteCsvEntries(child, out);
            return;
        }
        std::vector<std::string> fields;
        for (const ccListBoxColumn* column : m_displayed) {
            // Plain display text, never a group's shortened date, one field per displayed column
            // in display order, quoted as ccCsvField does it.
            fields.push_back(ccCsvField(GetCellText(*column, GetCellValue(column->id, child.data), false)));
        }
        // Fields are separated by ';' and each line ends in CR LF.
        out += ccJoinStringArray(fields, ";") + "\r\n";
    });
}

std::string ccListBox::GetCsvText()
{
    std::string out;
    WriteCsvEntries(m_root, out);
    return out;
}

bool ccListBox::ExportCsvTo(const std::string& path, bool askOverwrite)
{
    // Paths are UTF-8, messages Windows-1252.
    const std::string shownPath = platform::Utf8ToCp1252(path);
    // Asks only when the file exists; any answer but Yes cancels the export.
    if (askOverwrite && std::filesystem::exists(path) &&
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_CSV_OVERWRITE") + "\n" + shownPath, platform::UiButtons::YesNo,
                                  platform::UiIcon::Question) != platform::UiAnswer::Yes)
        return false;
    int error = 0;
    if (platform::WriteFileSafely(path, GetCsvText(), 0666, &error))
        return true;
    // The failure message shows the system's text for the error code that WriteFileSafely filled
    // in.
    platform::Ui().MessageBox(ccGetLngText("LID_MSG_CSV_WRITE_FAILED") + "\n" + shownPath + "\n" + std::strerror(error),
                              platform::UiButtons::Ok, platform::UiIcon::Error);
    return false;
}

void ccListBox::QueueRedraw(void* data)
{
    // Guarded by m_redrawLock, so entries can be queued while DrainRedrawQueue runs; the set keeps
    // each entry once however often it is queued.
    std::lock_guard lock(m_redrawLock);
    m_redrawQueue.insert(data);
}

void ccListBox::DrainRedrawQueue()
{
    std::unordered_set<void*> queued;
    {
        std::lock_guard lock(m_redrawLock);
        // The swap empties the queue under the lock, and drawing then happens without holding it.
        queued.swap(m_redrawQueue);
    }
    for (void* data : queued)
        RedrawEntry(data);
}

void ccListBox::RedrawEntry(void* data)
{
    // Invalidates the whole window, and only while the data still has a shown row.
    if (m_link && FindRow(data) >= 0)
        m_link->Invalidate();
}
