// Every look's labels read well on the backgrounds the ribbon's art draws
// them on, buttons' labels in every state as the art draws them, and
// disabled buttons show greyed labels; the labels of the panes read well on
// what shows behind them in every look.

#include "app/ApplicationLook.h"
#include "app/ColourContrast.h"
#include "app/FrameHost.h"
#include "app/Profile.h"
#include "app/ProgramDocument.h"
#include "app/ProgramViewHost.h"
#include "app/RibbonArt.h"

#include "FrameUnderTest.h"
#include "TemporaryHome.h"
#include "tests/dialogs/wx/DialogTestSupport.h"
#include "tests/document/DocumentFixtures.h"

#include <gtest/gtest.h>
#include <wx/aui/dockart.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

namespace {

Rgb RgbOf(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

// Runs `check` with the ribbon's art in each look the program names.
void ForEveryLook(const std::function<void(int id, const ApplicationLookColours&, RibbonArt&)>& check)
{
    // Ids 200 to 229 are scanned and ids LookColours has no colours for are skipped. The count at
    // the end fixes the number of looks at 11, so a look added in this range fails the test until
    // the expected number follows it.
    int looks = 0;
    for (int id = 200; id < 230; ++id) {
        const std::optional<ApplicationLookColours> colours = LookColours(id);
        if (!colours)
            continue;
        ++looks;
        // A fresh art for each look, so no colour set for an earlier look carries over into the
        // next one.
        RibbonArt art;
        ApplyLookToRibbon(art, *colours);
        check(id, *colours, art);
    }
    EXPECT_EQ(looks, 11);
}

TEST(ApplicationLook, LabelContrastTable)
{
    ForEveryLook([](int id, const ApplicationLookColours& colours, RibbonArt& art) {
        // Each place pairs one label colour with the backgrounds the art may draw it on, and every
        // pair must reach a ratio of at least 4.5.
        for (const RibbonLabelPlace& place : RibbonLabelPlaces()) {
            for (const int background : place.backgrounds) {
                if (!art.GetColour(background).IsOk())
                    continue; // a place the art keeps to itself
                EXPECT_GE(ContrastRatio(RgbOf(art.GetColour(place.label)), RgbOf(art.GetColour(background))), 4.5)
                    << "look " << id << ", label " << place.label << " on " << background;
            }
        }
        const Rgb page = RgbOf(art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
        // Greyed is judged against the page background. The disabled label's ratio must be below
        // half the enabled one, and at least 1.5 so it does not vanish. For example, an enabled
        // ratio of 9.0 allows disabled ratios from 1.5 up to just under 4.5.
        const double enabled = ContrastRatio(RgbOf(art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR)), page);
        const double disabled =
            ContrastRatio(RgbOf(art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR)), page);
        EXPECT_LT(disabled, enabled / 2) << "look " << id << ": a disabled label must look greyed";
        EXPECT_GE(disabled, 1.5) << "look " << id << ": a disabled label stays visible";
        // The panes' captions.
        EXPECT_GE(ContrastRatio(RgbOf(colours.ribbonTertiary), RgbOf(colours.ribbonPrimary.ChangeLightness(90))), 4.5)
            << "look " << id;
    });
}

// The best contrast to its row's background (at x = 3) of any pixel in
// `area`: that of the label drawn there, whose strokes show its colour.
double LabelContrast(const wxImage& image, const wxRect& area)
{
    // Starts at 1.0, the ratio of a colour to itself, so an area with no stroke in it returns 1.0
    // and fails any 4.5 check.
    double best = 1.0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        // The label areas below also start at x = 3, so the reference pixel is the leftmost column
        // searched, and it compares to itself as 1.0.
        const Rgb background{image.GetRed(3, y), image.GetGreen(3, y), image.GetBlue(3, y)};
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const Rgb pixel{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
            // Only the maximum counts, so antialiased edge pixels with weaker contrast do not pull
            // the result down. This is why the label is large and bold.
            best = std::max(best, ContrastRatio(pixel, background));
        }
    }
    return best;
}

// Each kind of button in each state, drawn by the art as the ribbon draws it
// on the page (also the page under the pointer): its label reads.
TEST(ApplicationLook, ButtonLabelsReadInEveryState)
{
    // Each entry is a button kind with the state flags the art gets. The size flag is OR-ed in
    // later, so every state is drawn at both sizes.
    const struct {
        wxRibbonButtonKind kind;
        long state;
        const char* name;
    } buttons[] = {
        {wxRIBBON_BUTTON_NORMAL, 0, "at rest"},
        {wxRIBBON_BUTTON_NORMAL, wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED, "hovered"},
        {wxRIBBON_BUTTON_NORMAL, wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED | wxRIBBON_BUTTONBAR_BUTTON_NORMAL_ACTIVE,
         "pressed"},
        {wxRIBBON_BUTTON_TOGGLE, 0, "toggle at rest"},
        {wxRIBBON_BUTTON_TOGGLE, wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED, "toggle hovered"},
        {wxRIBBON_BUTTON_TOGGLE, wxRIBBON_BUTTONBAR_BUTTON_TOGGLED, "checked"},
        {wxRIBBON_BUTTON_TOGGLE, wxRIBBON_BUTTONBAR_BUTTON_TOGGLED | wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED,
         "checked, hovered"},
        {wxRIBBON_BUTTON_TOGGLE,
         wxRIBBON_BUTTONBAR_BUTTON_TOGGLED | wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED |
             wxRIBBON_BUTTONBAR_BUTTON_NORMAL_ACTIVE,
         "checked, pressed"},
        {wxRIBBON_BUTTON_DROPDOWN, wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_HOVERED, "drop-down hovered"},
        {wxRIBBON_BUTTON_DROPDOWN,
         wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_HOVERED | wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_ACTIVE, "drop-down open"},
        {wxRIBBON_BUTTON_HYBRID, wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED, "hybrid, command hovered"},
        {wxRIBBON_BUTTON_HYBRID, wxRIBBON_BUTTONBAR_BUTTON_NORMAL_HOVERED | wxRIBBON_BUTTONBAR_BUTTON_NORMAL_ACTIVE,
         "hybrid, command pressed"},
        {wxRIBBON_BUTTON_HYBRID, wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_HOVERED, "hybrid, drop-down hovered"},
        {wxRIBBON_BUTTON_HYBRID, wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_HOVERED | wxRIBBON_BUTTONBAR_BUTTON_DROPDOWN_ACTIVE,
         "hybrid open"},
    };
    // Invisible icons; a large bold label whose strokes are solid.
    wxImage clear(32, 32);
    clear.InitAlpha();
    // InitAlpha leaves the alpha opaque. Zeroing all 32 x 32 alpha bytes makes the icons draw
    // nothing, so no icon pixel can pass for a label stroke.
    memset(clear.GetAlpha(), 0, 32 * 32);
    const wxBitmap largeIcon(clear);
    // The small icon is the same transparent image at 16 x 16.
    const wxBitmap smallIcon(clear.Scale(16, 16));
    const wxString label = "HH";
    const wxFont font(wxFontInfo(20).Bold());
    wxSize text;
    {
        // The label's extent is measured once, with the same font on a 1 x 1 memory bitmap, so
        // every button rectangle below is sized to the text.
        wxBitmap measure(1, 1);
        wxMemoryDC dc(measure);
        dc.SetFont(font);
        text = dc.GetTextExtent(label);
    }
    ForEveryLook([&](int id, const ApplicationLookColours&, RibbonArt& art) {
        // Set for each look, because each look gets a fresh art.
        art.SetFont(wxRIBBON_ART_BUTTON_BAR_LABEL_FONT, font);
        // Each page colour serves twice: it is cleared behind the button, and it is the reference
        // LabelContrast reads at x = 3.
        for (const int page : {wxRIBBON_ART_PAGE_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_BACKGROUND_GRADIENT_COLOUR,
                               wxRIBBON_ART_PAGE_HOVER_BACKGROUND_COLOUR,
                               wxRIBBON_ART_PAGE_HOVER_BACKGROUND_GRADIENT_COLOUR}) {
            for (const auto& button : buttons) {
                for (const long size : {wxRIBBON_BUTTONBAR_BUTTON_LARGE, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM}) {
                    const bool large = size == wxRIBBON_BUTTONBAR_BUTTON_LARGE;
                    // Large adds 36 pixels above the text for the 32-pixel icon plus 24 more.
                    // Medium adds 60 to the width for the small icon and the drop-down part. A 40
                    // x 24 text gives 64 x 84 large and 100 x 36 medium.
                    const wxRect rect = large ? wxRect(0, 0, text.x + 24, 36 + text.y + 24)
                                              : wxRect(0, 0, text.x + 60, text.y + 12);
                    wxBitmap drawn(rect.GetSize(), 24);
                    {
                        wxMemoryDC dc(drawn);
                        dc.SetBackground(wxBrush(art.GetColour(page)));
                        dc.Clear();
                        // The art gets no window and draws through the DC alone. The size flag
                        // joins the button's state flags.
                        art.DrawButtonBarButton(dc, nullptr, rect, button.kind, button.state | size, label, largeIcon,
                                                smallIcon);
                    }
                    // Below the large icon (and the hybrid's divider); left
                    // of the medium drop-down part; inside the border.
                    const wxRect labelArea = large ? wxRect(3, 38, rect.width - 6, rect.height - 41)
                                                   : wxRect(3, 3, rect.width - 17, rect.height - 6);
                    // For the medium 100 x 36 example the area runs from x 3 to 85 and from y 3 to
                    // 32. Width minus 17 keeps the drop-down part out of the search.
                    EXPECT_GE(LabelContrast(drawn.ConvertToImage(), labelArea), 4.5)
                        << "look " << id << ", " << button.name << (large ? ", large" : ", medium") << ", page "
                        << page;
                }
            }
        }
    });
}

// Answers every update question with no, so the frame is built without the update check behind it.
class NoUpdates : public FrameHost {
public:
    bool IsUpdateAvailable() const override { return false; }
    void SetUpdateAvailable(bool) override {}
    bool RunUpdater() override { return false; }
};

// What shows behind a label: GTK draws a window's background only where one
// is set, so the first such window above it, else the docking manager's
// background that the panes lie on.
wxColour BackgroundBehind(const wxWindow& label, const wxColour& dock)
{
    // Walks up from the label's parent and stops at the top-level window, so a colour set above
    // the frame never counts.
    for (const wxWindow* window = label.GetParent(); window; window = window->GetParent()) {
        // UseBgCol is true only where a background colour was set on that window.
        if (window->UseBgCol())
            return window->GetBackgroundColour();
        if (window->IsTopLevel())
            break;
    }
    return dock;
}

// Depth-first over all descendants, so labels nested in panels inside the panes are found. Labels
// with empty text are left out, since they show nothing.
void CollectLabels(wxWindow* window, std::vector<wxStaticText*>& labels)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty())
            labels.push_back(label);
        CollectLabels(child, labels);
    }
}

class PaneLabelsTest : public document_fixtures::DocumentTest, protected FrameUnderTest {
protected:
    PaneLabelsTest()
    {
        // German texts are loaded before the frame is built, so the panes' labels carry translated
        // strings.
        dialog_tests::LoadLanguage("DE");
        m_frame = new CMainFrame(m_host, m_document, OpenProfile());
        m_document.SetFrame(m_frame);
        m_viewHost = std::make_unique<ProgramViewHost>(*m_frame, m_document.Drawing(), [] {}, [] {});
        m_frame->Show();
        // The start picture would lie over the frame, so it is hidden before the screen catches
        // up.
        m_frame->HideSplash();
        dialog_tests::LetTheScreenCatchUp();
    }
    void TearDown() override
    {
        // The frame is closed first, then unhooked from the document, and only then does the base
        // teardown run.
        Close();
        m_document.SetFrame(nullptr);
        DocumentTest::TearDown();
    }

    testing_support::TemporaryHome m_home;
    NoUpdates m_host;
    ProgramDocument m_document{[] { return true; }};
    std::unique_ptr<ProgramViewHost> m_viewHost;
};

TEST_F(PaneLabelsTest, EveryLabelOfThePanesReadsWellInEveryLook)
{
    std::vector<wxStaticText*> labels;
    for (wxWindow* pane : std::initializer_list<wxWindow*>{m_frame->CataloguePane(), m_frame->PartsPane(),
                                                           m_frame->ConnectionsPane()})
        CollectLabels(pane, labels);
    // Requiring at least five labels keeps the test from passing on an empty or nearly empty list.
    ASSERT_GE(labels.size(), 5u);
    int looks = 0;
    for (int id = 200; id < 230; ++id) {
        if (!LookColours(id))
            continue;
        ++looks;
        m_frame->OnApplicationLook(id);
        // Read again for each look, since the dock art's background is part of what a look sets.
        const wxColour dock = m_frame->DockManager().GetArtProvider()->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR);
        for (const wxStaticText* label : labels) {
            // Each label's foreground is compared with the first set background above it, or else
            // with the dock background.
            EXPECT_GE(ContrastRatio(RgbOf(label->GetForegroundColour()), RgbOf(BackgroundBehind(*label, dock))), 4.5)
                << "look " << id << ": " << label->GetLabel();
        }
    }
    // The same count ForEveryLook demands, so both tests cover the same looks.
    EXPECT_EQ(looks, 11);
}

} // namespace
