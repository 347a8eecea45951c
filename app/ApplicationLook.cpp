/*
 * Turns a look command id into three ribbon colours and applies them so each ribbon label stays
 * readable. LookColours gives the scheme or nothing. ApplyLookToRibbon sets that scheme on the art
 * and then walks RibbonLabelPlaces. For each place it picks black or white by the worst contrast
 * over that place's backgrounds, sets the label, and passes every background through
 * ReadableBackground against it. Last, the disabled button-bar label becomes the midpoint of the
 * button-bar label and the page background, so it is read only after the loop has settled both.
 */
#include "ApplicationLook.h"

#include "app/ColourContrast.h"
#include "app/CommandIds.h"
#include "app/RibbonArt.h"

#include <algorithm>

namespace {

// RgbOf and ColourOf convert between wxColour and the Rgb the contrast helpers take, channel by
// channel.
Rgb RgbOf(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }
wxColour ColourOf(Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

// The lowest contrast of `label` on any of `backgrounds`.
double WorstContrast(const wxRibbonArtProvider& art, const wxColour& label, const std::vector<int>& backgrounds)
{
    // Starts at 21.0 so any contrast read can only lower it; when none of the backgrounds has a
    // colour, black and white both get 21.0 and the tie goes to black.
    double worst = 21.0;
    for (const int background : backgrounds) {
        // Some places the art keeps to itself (no colour to read).
        if (const wxColour colour = art.GetColour(background); colour.IsOk())
            worst = std::min(worst, ContrastRatio(RgbOf(label), RgbOf(colour)));
    }
    return worst;
}

// Each channel is the integer mean, rounded down: 255 and 0 give 127. The sum is taken in int, so
// it cannot wrap.
wxColour Halfway(const wxColour& a, const wxColour& b)
{
    return wxColour(static_cast<unsigned char>((a.Red() + b.Red()) / 2),
                    static_cast<unsigned char>((a.Green() + b.Green()) / 2),
                    static_cast<unsigned char>((a.Blue() + b.Blue()) / 2));
}

} // namespace

// Each scheme gives the face, the highlight and the text colour in that order; an id outside the
// switch gives nothing.
std::optional<ApplicationLookColours> LookColours(int lookId)
{
    using Colours = ApplicationLookColours;
    const wxColour gold(255, 223, 114);
    const wxColour black(0, 0, 0);
    switch (lookId) {
    case ID_VIEW_APPLOOK_WIN_2000: return Colours{wxColour(212, 208, 200), wxColour(10, 36, 106), black};
    case ID_VIEW_APPLOOK_OFF_XP: return Colours{wxColour(219, 216, 209), wxColour(182, 189, 210), black};
    case ID_VIEW_APPLOOK_WIN_XP: return Colours{wxColour(196, 214, 242), wxColour(255, 200, 90), black};
    case ID_VIEW_APPLOOK_OFF_2003: return Colours{wxColour(158, 190, 245), gold, black};
    case ID_VIEW_APPLOOK_VS_2005: return Colours{wxColour(236, 233, 216), wxColour(193, 210, 238), black};
    case ID_VIEW_APPLOOK_VS_2008: return Colours{wxColour(233, 236, 250), wxColour(255, 231, 162), black};
    case ID_VIEW_APPLOOK_OFF_2007_BLUE: return Colours{wxColour(194, 216, 241), gold, black};
    // The only dark face here, so its text colour is white; every other look uses black.
    case ID_VIEW_APPLOOK_OFF_2007_BLACK: return Colours{wxColour(48, 48, 48), gold, wxColour(255, 255, 255)};
    case ID_VIEW_APPLOOK_OFF_2007_SILVER: return Colours{wxColour(208, 212, 221), gold, black};
    case ID_VIEW_APPLOOK_OFF_2007_AQUA: return Colours{wxColour(165, 207, 214), gold, black};
    case ID_VIEW_APPLOOK_WINDOWS_7: return Colours{wxColour(223, 233, 245), wxColour(255, 231, 162), black};
    default: return std::nullopt;
    }
}

// Built once on the first call; the returned reference stays valid for the rest of the run. A
// place may list backgrounds the art has no colour for, and both readers skip those.
const std::vector<RibbonLabelPlace>& RibbonLabelPlaces()
{
    static const std::vector<RibbonLabelPlace> places = {
        // The page, also where the pointer is over the panel.
        {wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR,
         {wxRIBBON_ART_PAGE_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_PAGE_BACKGROUND_TOP_GRADIENT_COLOUR,
          wxRIBBON_ART_PAGE_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_BACKGROUND_GRADIENT_COLOUR,
          wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR,
          wxRIBBON_ART_PAGE_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_HOVER_BACKGROUND_GRADIENT_COLOUR,
          wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_COLOUR,
          wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_GRADIENT_COLOUR}},
        {RibbonArt::kButtonHoverLabelColour,
         {wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_TOP_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_GRADIENT_COLOUR}},
        // Pressed, checked, and a drop-down button while its menu is open.
        {RibbonArt::kButtonActiveLabelColour,
         {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_TOP_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_TOP_GRADIENT_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_GRADIENT_COLOUR}},
        {wxRIBBON_ART_PANEL_LABEL_COLOUR,
         {wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_LABEL_BACKGROUND_GRADIENT_COLOUR}},
        {wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR,
         {wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_GRADIENT_COLOUR}},
        {wxRIBBON_ART_TAB_LABEL_COLOUR,
         {wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR}},
        {wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR,
         {wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR,
          wxRIBBON_ART_TAB_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_HOVER_BACKGROUND_GRADIENT_COLOUR}},
        // The active tab's label sits on its lower part.
        {wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR,
         {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_GRADIENT_COLOUR}},
    };
    return places;
}

void ApplyLookToRibbon(RibbonArt& art, const ApplicationLookColours& colours)
{
    // The loop reads the colours the art derives from the scheme, so the scheme is set first.
    art.SetColourScheme(colours.ribbonPrimary, colours.ribbonSecondary, colours.ribbonTertiary);
    const wxColour black(0, 0, 0);
    const wxColour white(255, 255, 255);
    for (const RibbonLabelPlace& place : RibbonLabelPlaces()) {
        // Black wins ties: with worst contrasts of 4.5 and 4.5, the label is black.
        const bool dark = WorstContrast(art, black, place.backgrounds) >= WorstContrast(art, white, place.backgrounds);
        const wxColour label = dark ? black : white;
        art.SetColour(place.label, label);
        // Each background is checked against the label just chosen, so the label and the
        // backgrounds of one place meet the same test.
        for (const int background : place.backgrounds) {
            if (const wxColour colour = art.GetColour(background); colour.IsOk())
                art.SetColour(background, ColourOf(ReadableBackground(RgbOf(label), RgbOf(colour))));
        }
    }
    // The button bar's labels sit on the page.
    art.SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR,
                  Halfway(art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR),
                          art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR)));
}
