/*
 * Draws ribbon buttons with the standard desktop art, but lets a highlighted button's label take
 * its own colour. LabelBackgroundOf works out, from the button's kind and state flags, what the
 * label is drawn on. DrawButtonBarButton then swaps the base's label colour for the hover or
 * active one while the base draws. The two extra colours sit under their own ids in GetColour and
 * SetColour, and Clone copies them along with the base settings.
 */
#include "RibbonArt.h"

#include <wx/ribbon/buttonbar.h>

RibbonArt::LabelBackground RibbonArt::LabelBackgroundOf(wxRibbonButtonKind kind, long state)
{
    if (kind == wxRIBBON_BUTTON_TOGGLE) {
        kind = wxRIBBON_BUTTON_NORMAL;
        if (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED)
            state ^= wxRIBBON_BUTTONBAR_BUTTON_ACTIVE_MASK;
    }
    if (!(state & (wxRIBBON_BUTTONBAR_BUTTON_HOVER_MASK | wxRIBBON_BUTTONBAR_BUTTON_ACTIVE_MASK)))
        return LabelBackground::Page;
    // When both hover and active bits are set, active wins.
    const LabelBackground highlight =
        (state & wxRIBBON_BUTTONBAR_BUTTON_ACTIVE_MASK) ? LabelBackground::Active : LabelBackground::Hover;
    if (kind != wxRIBBON_BUTTON_HYBRID)
        return highlight;
    // This is true when the pointer is over the command part of a hybrid button.
    const bool commandPart = (state & wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED) != 0;
    switch (state & wxRIBBON_BUTTONBAR_BUTTON_SIZE_MASK) {
    // A large hybrid's label lies in its drop-down part, so hovering the command part leaves the
    // label on the page. A medium hybrid is the opposite.
    case wxRIBBON_BUTTONBAR_BUTTON_LARGE: return commandPart ? LabelBackground::Page : highlight;
    case wxRIBBON_BUTTONBAR_BUTTON_MEDIUM: return commandPart ? highlight : LabelBackground::Page;
    default: return highlight;
    }
}

// Both colours start as the page's label colour, so the drawing looks unchanged until they are
// set.
RibbonArt::RibbonArt() : m_buttonHoverLabel(m_button_bar_label_colour), m_buttonActiveLabel(m_button_bar_label_colour)
{
}

wxRibbonArtProvider* RibbonArt::Clone() const
{
    auto* copy = new RibbonArt;
    // CloneTo copies the base settings; the two label colours are then copied separately.
    CloneTo(copy);
    copy->m_buttonHoverLabel = m_buttonHoverLabel;
    copy->m_buttonActiveLabel = m_buttonActiveLabel;
    return copy;
}

wxColour RibbonArt::GetColour(int id) const
{
    switch (id) {
    case kButtonHoverLabelColour: return m_buttonHoverLabel;
    case kButtonActiveLabelColour: return m_buttonActiveLabel;
    default: return wxRibbonMSWArtProvider::GetColour(id);
    }
}

void RibbonArt::SetColour(int id, const wxColour& colour)
{
    switch (id) {
    case kButtonHoverLabelColour: m_buttonHoverLabel = colour; break;
    case kButtonActiveLabelColour: m_buttonActiveLabel = colour; break;
    default: wxRibbonMSWArtProvider::SetColour(id, colour); break;
    }
}

void RibbonArt::DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind, long state,
                                    const wxString& label, const wxBitmap& bitmapLarge, const wxBitmap& bitmapSmall)
{
    // The base draws the label (and a drop-down arrow) in the button bar's
    // label colour: it is swapped for the highlight's while it draws.
    const wxColour atRest = m_button_bar_label_colour;
    const LabelBackground background = LabelBackgroundOf(kind, state);
    if (background == LabelBackground::Hover)
        m_button_bar_label_colour = m_buttonHoverLabel;
    else if (background == LabelBackground::Active)
        m_button_bar_label_colour = m_buttonActiveLabel;
    wxRibbonMSWArtProvider::DrawButtonBarButton(dc, wnd, rect, kind, state, label, bitmapLarge, bitmapSmall);
    // Restoring the resting colour keeps the next button, and the base's own colour reads,
    // unaffected by this one.
    m_button_bar_label_colour = atRest;
}
