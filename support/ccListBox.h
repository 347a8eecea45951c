#pragma once
// The program's multi-column list: a tree of entries (optional group rows
// with entries below them) shown as rows under a header, sorted by one or
// more columns, with extended selection, in-place cell editing, dialog
// controls that follow the selection and CSV export.
//
// The list never holds the listed objects: each entry carries one caller's
// data pointer, and a derived list answers every cell value through the
// virtual operations. This class is the whole model and needs no window:
// tests drive it directly. Create() (support/wx/ccListBoxWindow.cpp) gives
// it its window, which paints through DrawItem/DrawHeader and feeds mouse
// and keys into the operations below.
//
// Selection changes made by code (SelectRow, SelectEntry, ClearSelection)
// never call OnSelectionChanged and never move the caret or the anchor of
// the user's keys; only the user's clicks and keys do.
//
// Adding, finding and selecting an entry cost logarithmic time in the
// number of entries (the rows are counted in the tree, see
// ccListBoxChildren); a Batch around a refill fits the columns and lays the
// window out once instead of once per entry.

#include "platform/Canvas.h"
#include "support/ccListBoxChildren.h"
#include "support/ccListBoxEntryIndex.h"
#include "support/ccListBoxNodes.h"
#include "support/ccTypedValue.h"
#include "support/ccVariant.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class wxImageList;
class wxWindow;
class ccListBoxWindowLink;

struct ccListBoxColumn {
    bool ownerDrawn = false; // drawn by ccListBox::DrawCell
    unsigned id = 0;
    std::string title;
    int width = 0;
    int dataType = 10;
    int descending = 0; // toggled by header clicks, remembered while the list lives
    int reserved = -1;
    int formatOption = 0;
    std::string formatText;
    int dateGrouping = 0; // group columns of a date type: 0 value, 100 day, 110 month, 120 year
    int alignment = 0;    // 0 left, 2 right, 6 centred
    std::string key;
    int image = -1; // index in the header images, drawn in place of the title; -1 none
};

// The small members lie together: a big list's refill writes every node.
struct ccListBoxEntry {
    enum Type { kRoot = 0, kGroup = 1, kEntry = 2 };
    Type type = kEntry;
    bool expanded = false;
    bool selected = false; // only while the node has a row
    ccListBoxEntry* parent = nullptr;
    void* data = nullptr;
    ccListBoxChildren::Links links; // its place among its siblings
    ccListBoxChildren children; // sorted
    ccListBoxColumn* groupColumn = nullptr;
    ccVariant groupValue;
};

// The system colours the list paints with; the window side reads the
// desktop's once (ccReadListColors), tests keep these defaults.
struct ccListColors {
    platform::Color btnFace = platform::Rgb(240, 240, 240);
    platform::Color btnShadow = platform::Rgb(160, 160, 160);
    platform::Color btnHighlight = platform::Rgb(255, 255, 255);
    platform::Color highlight = platform::Rgb(0, 120, 215);
    platform::Color highlightText = platform::Rgb(255, 255, 255);
    platform::Color window = platform::Rgb(255, 255, 255);
    platform::Color windowText = platform::Rgb(0, 0, 0);
    platform::Color grayText = platform::Rgb(109, 109, 109);
};
extern ccListColors g_listColors;

// Widths of the displayed columns stretched to fill `clientWidth`: columns
// 0..fromIndex keep their widths (fromIndex -1 or the last index: none do),
// the others share the rest in proportion, the last one taking what the
// truncation left; a width below 6 becomes 5. When the stretched columns are
// all 0 wide, each but the last gets 5 and the last the rest.
void ccFitColumnWidths(std::vector<int>& widths, int fromIndex, int clientWidth);

// Kinds of dialog controls that follow the selection.
enum class ccDependentRule { OneSelected, AnySelected, NotFirst, NotLast };
// Whether a control of the kind is enabled with `selected` rows selected,
// `row` the selected row when there is one, of `count` rows.
bool ccDependentControlEnabled(ccDependentRule rule, int selected, int row, int count);

// Navigation keys of the rows.
enum class ccListKey { Up, Down, PageUp, PageDown, Home, End };

class ccListBox {
public:
    static constexpr unsigned kWindowId = 9000;
    static constexpr unsigned kExportCsvCommand = 3000;

    ccListBox();
    virtual ~ccListBox();
    ccListBox(const ccListBox&) = delete;
    ccListBox& operator=(const ccListBox&) = delete;

    // Holds back fitting the columns, laying the window out and repainting
    // while entries and selections change in bulk; when the outermost batch
    // ends, what was held back runs once.
    class Batch {
    public:
        explicit Batch(ccListBox& list);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ccListBox& m_list;
    };

    // --- window (support/wx) -------------------------------------------------
    // Creates the list window (id 9000) in `rect` of the parent, calls
    // InitColumns and lays the header out. True when the window exists.
    bool Create(const platform::Rect& rect, wxWindow* parent, bool border);
    // Creates it in place of the dialog's control `id`, which is hidden; the
    // list takes its place in the tab order. False without such a control.
    bool CreateInPlaceholder(unsigned id, wxWindow* dialog, bool border);
    // The list window, or null before Create and after it was destroyed.
    wxWindow* GetWindow() const;

    // --- options (set before Create or in InitColumns) -----------------------
    void SetAutoFitColumns(bool fit) { m_autoFitColumns = fit; }
    bool GetAutoFitColumns() const { return m_autoFitColumns; }
    // The command sent on a double click to `target` (null: the parent);
    // 0 calls OnEntryDoubleClicked instead.
    void SetDoubleClickCommand(unsigned command, wxWindow* target = nullptr);
    unsigned GetDoubleClickCommand() const { return m_doubleClickCommand; }
    wxWindow* GetCommandTarget() const { return m_commandTarget; }
    // Commands sent to the parent by Delete and Shift+Delete; 0 none.
    void SetDeleteCommands(unsigned command, unsigned shiftCommand);
    unsigned GetDeleteCommand(bool shift) const { return shift ? m_shiftDeleteCommand : m_deleteCommand; }
    void SetShowSelection(bool show) { m_showSelection = show; }
    bool GetShowSelection() const { return m_showSelection; }
    void SetNoCsvExport(bool no) { m_noCsvExport = no; }
    bool GetNoCsvExport() const { return m_noCsvExport; }
    void SetFocusOnRightClick(bool focus) { m_focusOnRightClick = focus; }
    bool GetFocusOnRightClick() const { return m_focusOnRightClick; }
    void SetFixedVerticalScrollBar(bool fixed) { m_fixedVerticalScrollBar = fixed; }
    bool GetFixedVerticalScrollBar() const { return m_fixedVerticalScrollBar; }
    void SetNoHeaderSorting(bool no) { m_noHeaderSorting = no; }
    // The font rows start from; without one the desktop's GUI font.
    void SetBaseFont(const platform::Font& font) { m_baseFont = font; }
    const std::optional<platform::Font>& GetBaseFont() const { return m_baseFont; }
    // Row font: bold, italic and struck-out variants of the base font.
    platform::Font GetFont(bool bold, bool italic, bool strikeOut) const;
    int GetRowHeight() const { return m_rowHeight; }
    // Images for header items whose column has an image index (not owned).
    void SetHeaderImages(wxImageList* images) { m_headerImages = images; }
    wxImageList* GetHeaderImages() const { return m_headerImages; }

    // --- columns --------------------------------------------------------------
    ccListBoxColumn* AddColumn(unsigned id, const char* title, int width, int dataType, int formatOption = 0,
                               const char* formatText = nullptr, bool displayed = true, const char* key = nullptr,
                               int reserved = -1);
    // Makes a column a group level (outermost first); call before adding
    // entries.
    void AddGroupColumn(ccListBoxColumn* column);
    const std::vector<ccListBoxColumn*>& GetDisplayedColumns() const { return m_displayed; }
    const std::vector<ccListBoxColumn*>& GetSortColumns() const { return m_sortColumns; }
    int GetGroupColumnCount() const { return static_cast<int>(m_groupColumns.size()); }
    // Row height x group levels + the displayed columns' widths.
    int GetTotalWidth() const;
    int GetIndentWidth() const;

    // --- entries and rows -----------------------------------------------------
    // Adds an entry at its sorted place, after entries that sort equal. Its
    // row, or -1 when it lies in a collapsed group.
    int AddEntry(void* data);
    // Removes the entry shown in a row (and groups left empty). False when no
    // row shows it, also when it lies in a collapsed group.
    bool RemoveEntry(void* data);
    void RemoveAllEntries();
    bool HasEntry(void* data) const { return m_entryIndex.Find(data) != nullptr; }
    int GetRowCount() const { return m_root.children.Rows(); }
    ccListBoxEntry* GetRowEntry(int row) const;
    // The data of an entry row; null for a group row or a bad row.
    void* GetRowData(int row) const;
    // The row that shows the data, or -1.
    int FindRow(void* data) const;
    const ccListBoxEntry& GetRoot() const { return m_root; }
    void ExpandGroup(ccListBoxEntry* group, bool expand);
    // Rebuilds the rows in the current sort order (rebuild) and lays out the
    // header and columns again.
    void Resort(bool rebuild);
    // With auto-fit on, stretches the columns from `fromIndex` on to the
    // window's width; the caller lays the window out afterwards.
    void FitColumns(int fromIndex);

    // --- selection ------------------------------------------------------------
    bool IsRowSelected(int row) const;
    int GetSelectedCount() const { return m_selectedCount; }
    // Silent selection from code: no OnSelectionChanged; caret and anchor
    // stay where the user left them.
    void SelectRow(int row, bool select);
    bool SelectEntry(void* data, bool select);
    // Selects or deselects every entry row as `select`(its data) says, in
    // one walk over the rows; group rows keep their selection.
    void SelectEntries(const std::function<bool(void* data)>& select);
    // Selects the entry rows of `data` and deselects every other entry row,
    // as SelectEntries does, without asking every row: a lookup per item,
    // and a walk over the rows only as far as rows selected before still
    // need deselecting. Items not in the list, or in a collapsed group, are
    // passed over; each entry's data must be its own.
    void SelectOnlyEntries(const std::vector<void*>& data);
    void ClearSelection();
    int GetCaret() const { return m_caret; }
    int GetAnchor() const { return m_anchor; }
    // The data when exactly one entry row is selected, else null.
    void* GetSelectedEntryData();
    // Appends the data of the selected entry rows, top to bottom.
    void GetSelectedEntries(std::vector<void*>& out);
    // The user's selection: a click (Ctrl toggles, Shift extends from the
    // anchor), a drag to a row, a navigation key. True when the selection
    // changed; the window then calls NotifySelectionChanged.
    bool ClickRow(int row, bool ctrl, bool shift);
    bool DragToRow(int row);
    bool NavigateKey(ccListKey key, bool shift, int pageRows);
    void NotifySelectionChanged();

    // --- dependent controls -------------------------------------------------
    void AddEnableOnSelection(unsigned id);
    void AddEnableOnOneSelected(unsigned id);
    void AddEnableIfNotFirst(unsigned id);
    void AddEnableIfNotLast(unsigned id);
    void UpdateDependentControls();

    // --- header ---------------------------------------------------------------
    // A click on header item `item` (0 the indent item, then the displayed
    // columns): changes the sort keys and resorts.
    void HeaderClick(int item, bool ctrl);
    // Whether the border of the item may be dragged.
    bool CanResizeHeaderItem(int item) const;
    // The user dragged the border of the item to `width`.
    void HeaderItemResized(int item, int width);
    // The item under x (header client coordinates, scrolled by scrollX), or -1.
    int HeaderItemAt(int x, int scrollX) const;
    // The x of the border on the right of each header item, unscrolled.
    std::vector<int> HeaderItemRights() const;

    // --- cells and editing ----------------------------------------------------
    // The displayed column at x (body client coordinates), or -1.
    int ColumnAt(int x, int scrollX) const;
    // False when no row shows the data; else the cell rectangle in body
    // client coordinates (none when no displayed column has the id).
    bool GetCellRect(unsigned columnId, void* data, std::optional<platform::Rect>& out) const;
    std::string GetCellText(const ccListBoxColumn& column, const ccVariant& value, bool groupRow) const;
    // A click on a row at body client coordinates: expander, cell click and
    // editing as the user expects. Call after ClickRow.
    void RowClicked(int row, int x, int y);
    void BeginEdit(unsigned columnId, void* data);
    void EndEdit();
    void CancelEdit();
    bool IsEditing() const { return m_editing; }
    // TAB (or Enter in a one-line editor) in the editor: the next or
    // previous editable cell, if any.
    void EditNextCell(bool backward);
    // The next editable cell after (forward) or before a cell, in row order
    // and then displayed-column order; false when there is none.
    bool FindEditableCell(int row, int columnIndex, bool backward, int& outRow, int& outIndex);
    bool IsMultiLineEditor();

    // --- drawing ----------------------------------------------------------------
    // One row into `rect` (its left edge already moved by the scrolling).
    void DrawItem(platform::Canvas& canvas, int row, const platform::Rect& rect, bool focused, bool enabled);
    // The header into a client area, scrolled left by scrollX. Items of
    // columns with an image get no title; the window draws the image into
    // the area HeaderImageArea gives.
    void DrawHeader(platform::Canvas& canvas, const platform::Rect& client, int scrollX);
    // Where a displayed column's header image goes (header client
    // coordinates): the item less its sort arrow.
    platform::Rect HeaderImageArea(int columnIndex, const platform::Rect& client, int scrollX) const;
    // The expander box of a group row drawn in `rect`.
    platform::Rect ExpanderRect(int row, const platform::Rect& rect) const;

    // --- CSV and redrawing ------------------------------------------------------
    // Every entry (also in collapsed groups), one line per entry, each
    // displayed column a quoted field with '"' doubled, ";" between fields,
    // CR LF after each line, Windows-1252 bytes.
    std::string GetCsvText();
    // Saves the CSV text to a file; asks first when `askOverwrite` and the
    // file exists. A failure is shown to the user and gives false.
    bool ExportCsvTo(const std::string& path, bool askOverwrite);
    // Marks a row for redrawing at the next timer tick (any thread).
    void QueueRedraw(void* data);
    // The timer tick: redraws the rows queued.
    void DrainRedrawQueue();
    // Invalidates the list when a row shows the data.
    void RedrawEntry(void* data);

    // The window side attaches itself here; null detaches it.
    void SetWindowLink(ccListBoxWindowLink* link) { m_link = link; }
    ccListBoxWindowLink* GetWindowLink() const { return m_link; }

    // --- virtual operations -----------------------------------------------------
    virtual void InitColumns() = 0;
    virtual void OnSelectionChanged() {}
    virtual void OnEntryDoubleClicked(void* /*data*/) {}
    virtual void OnCellClicked(int /*x*/, int /*y*/, unsigned /*columnId*/, void* /*data*/, int /*row*/) {}
    virtual void DrawCell(platform::Canvas& /*canvas*/, const platform::Rect& /*cell*/, unsigned /*columnId*/,
                          void* /*data*/)
    {
    }
    virtual bool IsEntryBold(void* /*data*/) { return false; }
    virtual bool IsEntryStrikeOut(void* /*data*/) { return false; }
    virtual bool IsEntryItalic(void* /*data*/) { return false; }
    virtual platform::Color GetEntryTextColor(void* /*data*/, unsigned /*columnId*/, platform::Color normal,
                                              bool /*selected*/)
    {
        return normal;
    }
    virtual bool IsEntryShaded(void* /*data*/) { return false; }
    virtual void OnColumnWidthChanged(unsigned /*columnId*/, int /*width*/) {}
    virtual bool IsCellEditable(unsigned /*columnId*/, void* /*data*/) { return false; }
    virtual bool IsCellMultiLine(unsigned /*columnId*/, void* /*data*/) { return false; }
    virtual void SetCellText(unsigned /*columnId*/, void* /*data*/, const std::string& /*text*/) {}
    virtual ccVariant GetCellEditValue(unsigned columnId, void* data) { return GetCellValue(columnId, data); }
    virtual ccVariant GetCellValue(unsigned /*columnId*/, void* /*data*/) { return {}; }
    virtual ccVariant GetCellSortValue(unsigned columnId, void* data) { return GetCellValue(columnId, data); }
    virtual void OnContextMenu(int /*screenX*/, int /*screenY*/) {}

private:
    int CompareNodes(const ccListBoxEntry& a, const ccListBoxEntry& b);
    // CompareNodes(the entry being inserted, other), from m_newEntryKeys.
    int CompareWithNewEntry(const ccListBoxEntry& other);
    ccListBoxEntry* FindOrCreateGroup(void* data);
    ccListBoxEntry* InsertSorted(ccListBoxEntry* parent, ccListBoxEntry* node);
    int AddEntryRows(void* data);
    bool IsShown(const ccListBoxEntry* node) const;
    int RowOf(const ccListBoxEntry* node) const;
    // The node's children changed their rows: it and its ancestors recount.
    void RecountRows(ccListBoxEntry* node);
    // Caret and anchor follow rows coming and going.
    void RowsInserted(int first, int count);
    void RowsErased(int first, int count);
    void SetSelected(ccListBoxEntry& node, bool select);
    // The node and everything below it, shown or not.
    void UnselectSubtree(ccListBoxEntry& node);
    int EntryCount(const ccListBoxEntry& node) const;
    bool SetSelectionRange(int from, int to);
    void SetCaret(int row);
    void WriteCsvEntries(const ccListBoxEntry& node, std::string& out);
    void CollectData(const ccListBoxEntry& node, std::vector<void*>& out) const;
    void ClearEntries();
    void LayoutChanged();
    // After rows came or went: the columns fit and the window lays out, now
    // or when the batch ends.
    void RowsChanged();
    void Repaint();
    void EndBatch();
    void DrawGroupRow(platform::Canvas& canvas, const ccListBoxEntry& group, int row, const platform::Rect& rect,
                      platform::Color text);
    void DrawIndent(platform::Canvas& canvas, int row, const platform::Rect& rect, bool selectedLook);
    void DrawHeaderItem(platform::Canvas& canvas, const ccListBoxColumn* column, const platform::Rect& item);
    int ColumnLeft(int index, int scrollX) const;
    // The text or image area of a header item and, for a sort key wide
    // enough to show it, its arrow square.
    platform::Rect HeaderContentArea(const ccListBoxColumn* column, const platform::Rect& item,
                                     std::optional<platform::Rect>* arrow) const;

    ccListBoxWindowLink* m_link = nullptr;
    bool m_noCsvExport = false;
    wxImageList* m_headerImages = nullptr;
    std::optional<platform::Font> m_baseFont;
    std::mutex m_redrawLock;
    std::unordered_set<void*> m_redrawQueue;
    std::vector<unsigned> m_oneSelectedIds;
    std::vector<unsigned> m_anySelectedIds;
    std::vector<unsigned> m_notFirstIds;
    std::vector<unsigned> m_notLastIds;
    bool m_showSelection = true;
    std::vector<std::unique_ptr<ccListBoxColumn>> m_columns;
    std::vector<ccListBoxColumn*> m_displayed;
    std::vector<ccListBoxColumn*> m_groupColumns;
    std::vector<ccListBoxColumn*> m_sortColumns;
    ccListBoxNodes m_nodes; // every node below the root
    ccListBoxEntry m_root;
    ccListBoxEntryIndex m_entryIndex;
    std::vector<ccSortKey> m_newEntryKeys; // InsertSorted's, per sort column
    unsigned m_doubleClickCommand = 0;
    unsigned m_deleteCommand = 0;
    unsigned m_shiftDeleteCommand = 0;
    wxWindow* m_commandTarget = nullptr;
    bool m_focusOnRightClick = false;
    bool m_autoFitColumns = false;
    bool m_fixedVerticalScrollBar = false;
    bool m_noHeaderSorting = false;
    int m_rowHeight = 19;

    int m_selectedCount = 0;
    int m_caret = -1;
    int m_anchor = -1;
    int m_batchDepth = 0;
    bool m_layoutPending = false;
    bool m_repaintPending = false;

    bool m_editing = false;
    unsigned m_editColumn = 0;
    void* m_editData = nullptr;
};

// What the list asks of its window. The window side implements it; tests
// give a fake.
class ccListBoxWindowLink {
public:
    virtual ~ccListBoxWindowLink() = default;
    // Width and height of the rows' client area.
    virtual platform::Size GetBodyClientSize() const = 0;
    virtual int GetScrollX() const = 0;
    virtual int GetTopRow() const = 0;
    virtual void SetTopRow(int row) = 0;
    // Rows, total width or header items changed.
    virtual void LayoutChanged() = 0;
    virtual void Invalidate() = 0;
    // Enables the parent's control `id` when it has one.
    virtual void EnableControl(unsigned id, bool enable) = 0;
    // The in-place editor over `cell` (body client coordinates).
    virtual void OpenEditor(const platform::Rect& cell, const std::string& text, bool multiLine) = 0;
    virtual std::string GetEditorText() const = 0;
    virtual void CloseEditor() = 0;
    // The list is going away: the window goes with it.
    virtual void ListDestroyed() = 0;
};
