// Every look's labels read well on the backgrounds the ribbon's art draws
// them on, and disabled buttons show greyed labels.

#include "app/ApplicationLook.h"
#include "app/ColourContrast.h"

#include <gtest/gtest.h>
#include <wx/ribbon/art.h>

namespace {

Rgb RgbOf(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

TEST(ApplicationLook, LabelContrastTable)
{
    int looks = 0;
    for (int id = 200; id < 230; ++id) {
        const std::optional<ApplicationLookColours> colours = LookColours(id);
        if (!colours)
            continue;
        ++looks;
        wxRibbonMSWArtProvider art;
        ApplyLookToRibbon(art, *colours);
        for (const RibbonLabelPlace& place : RibbonLabelPlaces()) {
            for (const int background : place.backgrounds) {
                if (!art.GetColour(background).IsOk())
                    continue; // a place the art keeps to itself
                EXPECT_GE(ContrastRatio(RgbOf(art.GetColour(place.label)), RgbOf(art.GetColour(background))), 4.5)
                    << "look " << id << ", label " << place.label << " on " << background;
            }
        }
        const Rgb page = RgbOf(art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
        const double enabled = ContrastRatio(RgbOf(art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR)), page);
        const double disabled =
            ContrastRatio(RgbOf(art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR)), page);
        EXPECT_LT(disabled, enabled / 2) << "look " << id << ": a disabled label must look greyed";
        EXPECT_GE(disabled, 1.5) << "look " << id << ": a disabled label stays visible";
        // The panes' captions.
        EXPECT_GE(ContrastRatio(RgbOf(colours->ribbonTertiary), RgbOf(colours->ribbonPrimary.ChangeLightness(90))), 4.5)
            << "look " << id;
    }
    EXPECT_EQ(looks, 11);
}

} // namespace
