#pragma once
// The list's header (id 9200): items painted by the list with their ranked
// sort arrows, a click sorts, a drag on an item's right border resizes it
// when the button is released.

#include <wx/window.h>

class ccListBox;
class ccListBoxInternal;

class ccListBoxHeader final : public wxWindow {
public:
    static constexpr int kDividerZone = 3; // pixels either side of a border

    ccListBoxHeader(wxWindow* parent, ccListBox& list, const ccListBoxInternal& body);

    // The keyboard stays with the rows.
    bool AcceptsFocus() const override { return false; }

private:
    int ScrollX() const;
    // The header item whose right border lies under x, or -1.
    int DividerAt(int x) const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    ccListBox& m_list;
    const ccListBoxInternal& m_body;
    int m_pressedItem = -1;
    int m_trackedItem = -1;
    int m_trackStartX = 0;
    int m_trackStartWidth = 0;
};
