#pragma once
// How the ribbon is drawn: the desktop ribbon's art, with the label of a
// highlighted button in a colour of its own. A hovered button, and a
// pressed or checked one, draws its background in the look's highlight
// colour, on which the page's label colour may not read: a light label on
// a dark page is unreadable on a light highlight.

#include <wx/ribbon/art.h>

class RibbonArt : public wxRibbonMSWArtProvider {
public:
    // Colour ids of the labels of highlighted buttons, beside wx's own.
    static constexpr int kButtonHoverLabelColour = 10000;
    static constexpr int kButtonActiveLabelColour = 10001;

    // What a button's label is drawn on.
    enum class LabelBackground { Page, Hover, Active };
    // The background under the label of a button of `kind` in `state`
    // (wx's state flags), as the art draws it: a checked toggle button
    // looks pressed (pressing it again looks released), and a hybrid button
    // highlights only the part under the pointer (a large one's label lies
    // in its drop-down part, a medium one's in its command part).
    static LabelBackground LabelBackgroundOf(wxRibbonButtonKind kind, long state);

    RibbonArt();

    wxRibbonArtProvider* Clone() const override;
    wxColour GetColour(int id) const override;
    void SetColour(int id, const wxColour& colour) override;

    void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind, long state,
                             const wxString& label, const wxBitmap& bitmapLarge, const wxBitmap& bitmapSmall) override;

private:
    wxColour m_buttonHoverLabel;
    wxColour m_buttonActiveLabel;
};
