// Every look's labels read well on the backgrounds the ribbon's art draws
// them on, and disabled buttons show greyed labels; the labels of the panes
// read well on what shows behind them in every look.

#include "app/ApplicationLook.h"
#include "app/ColourContrast.h"
#include "app/FrameHost.h"
#include "app/Profile.h"
#include "app/ProgramDocument.h"
#include "app/ProgramViewHost.h"

#include "FrameUnderTest.h"
#include "TemporaryHome.h"
#include "tests/dialogs/wx/DialogTestSupport.h"
#include "tests/document/DocumentFixtures.h"

#include <gtest/gtest.h>
#include <wx/aui/dockart.h>
#include <wx/ribbon/art.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <memory>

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
    for (const wxWindow* window = label.GetParent(); window; window = window->GetParent()) {
        if (window->UseBgCol())
            return window->GetBackgroundColour();
        if (window->IsTopLevel())
            break;
    }
    return dock;
}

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
        dialog_tests::LoadLanguage("DE");
        m_frame = new CMainFrame(m_host, m_document, OpenProfile());
        m_document.SetFrame(m_frame);
        m_viewHost = std::make_unique<ProgramViewHost>(*m_frame, m_document.Drawing(), [] {}, [] {});
        m_frame->Show();
        m_frame->HideSplash();
        dialog_tests::LetTheScreenCatchUp();
    }
    void TearDown() override
    {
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
    ASSERT_GE(labels.size(), 5u);
    int looks = 0;
    for (int id = 200; id < 230; ++id) {
        if (!LookColours(id))
            continue;
        ++looks;
        m_frame->OnApplicationLook(id);
        const wxColour dock = m_frame->DockManager().GetArtProvider()->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR);
        for (const wxStaticText* label : labels) {
            EXPECT_GE(ContrastRatio(RgbOf(label->GetForegroundColour()), RgbOf(BackgroundBehind(*label, dock))), 4.5)
                << "look " << id << ": " << label->GetLabel();
        }
    }
    EXPECT_EQ(looks, 11);
}

} // namespace
