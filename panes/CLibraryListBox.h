#pragma once
// The catalogue pane's tile list: one 80 x 80 tile per library object,
// filled column by column and scrolled sideways (the scroll bar always
// shows), each tile with a text (its start and an ellipsis when too wide)
// and a preview of the symbol (drawn once per object and size, then kept in
// the object). The tile's list string is its tool tip. There is no selection:
// a press on a tile starts the drag of its article into the drawing view.
//
// GTK grabs the pointer for the window that got the press, so the list
// captures the mouse for the drag and hands every move and the release to
// the window under the pointer (platform::PointerRouter): released over the
// view the article is dropped, released over the list the drag is
// cancelled, released anywhere else the drag stays active for the view.

#include "support/TileLayout.h"

#include <wx/cursor.h>
#include <wx/window.h>

#include <vector>

class ArticleDragHost;
class CLibraryObject;
class wxDC;

class CLibraryListBox final : public wxWindow {
public:
    static constexpr int kTileSize = 80;
    // Tool tips show at most this many characters of the list string.
    static constexpr size_t kMaxTipLength = 79;

    // `drag` starts and ends the drags of articles into the drawing view;
    // it must outlive the list.
    CLibraryListBox(wxWindow* parent, wxWindowID id, const wxRect& rect, ArticleDragHost& drag);
    ~CLibraryListBox() override;

    // Replaces the tiles, back at the first column; repaints later.
    void SetItems(std::vector<CLibraryObject*> items);
    const std::vector<CLibraryObject*>& Items() const { return m_items; }
    // The tile's list string: order number + " - " + caption. Made when
    // asked for: a refilter lists thousands of tiles, a user hovers a few.
    wxString ItemText(size_t index) const;
    TileLayout Layout() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // Draws the preview on first use (and after a size change) into the object.
    void DrawTile(wxDC& dc, const wxRect& tile, CLibraryObject& object) const;
    void ScrollTo(int firstColumn);
    void UpdateScrollBar();
    void UpdateToolTip(wxPoint client);
    // The drag ends here or leaves the list: the normal cursor again.
    void ReleaseDrag();

    ArticleDragHost& m_drag;
    std::vector<CLibraryObject*> m_items;
    int m_firstColumn = 0;
    int m_tipItem = -1;
    wxCursor m_dragCursor;
};
