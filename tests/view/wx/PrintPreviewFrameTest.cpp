#include "view/wx/PrintPreviewFrame.h"

#include "PdfPages.h"
#include "SheetPrintout.h"
#include "TempFolder.h"
#include "view/wx/PrintJob.h"

#include "support/ccLanguage.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <cstdlib>

namespace {

using testing_support::SheetPrintout;

const std::vector<bool> kMixed = {true, false, true};

// The preview is a frame of its own; it is destroyed at the end of a test.
struct Preview {
    explicit Preview(wxWindow* parent = nullptr, std::vector<bool> sheets = kMixed)
        : device(setup.Device()),
          frame(new view::PrintPreviewFrame(parent, std::make_unique<SheetPrintout>(device, std::move(sheets)), device))
    {
    }
    ~Preview()
    {
        if (frame)
            frame->Destroy();
    }

    view::PrintSetup setup;
    view::PrintDevice device;
    wxWeakRef<view::PrintPreviewFrame> frame;
};

// Share of dark pixels in the box (x, y, w, h) of the image.
double Ink(const wxImage& image, int x0, int y0, int w, int h)
{
    int dark = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (image.GetRed(x, y) < 128)
                ++dark;
    return static_cast<double>(dark) / (w * h);
}

TEST(PrintPreviewFrameTest, ShowsAsManyPagesAsThePrintHas)
{
    testing_support::TempFolder folder;
    Preview preview;
    const std::string pdf = folder / "print.pdf";
    const auto maker = [](const view::PrintDevice& device) { return std::make_unique<SheetPrintout>(device, kMixed); };
    ASSERT_EQ(view::RunPrintJob(preview.setup, view::PrintAction::ExportPdf, maker, nullptr, pdf).result,
              view::PrintResult::Printed);
    EXPECT_EQ(preview.frame->PageCount(), static_cast<int32_t>(testing_support::PdfPageSizes(pdf).size()));
    EXPECT_EQ(preview.frame->PageCount(), 3);
    EXPECT_EQ(preview.frame->GetTitle(), wxString::FromUTF8(ccGetLngText("MENU_FILE_PAGE_PREVIEW").c_str()));
}

TEST(PrintPreviewFrameTest, PagesTurnWithinThePrintout)
{
    Preview preview;
    view::PrintPreviewFrame& frame = *preview.frame;
    EXPECT_EQ(frame.CurrentPage(), 1);
    frame.ShowPage(0);
    EXPECT_EQ(frame.CurrentPage(), 1);
    frame.ShowPage(3);
    EXPECT_EQ(frame.CurrentPage(), 3);
    frame.ShowPage(4);
    EXPECT_EQ(frame.CurrentPage(), 3);
}

// Each sheet in its orientation, the word where the printer puts it and
// the printable area's frame one pixel wide at the smallest view.
TEST(PrintPreviewFrameTest, SheetShowsThePageInItsOrientation)
{
    Preview preview;
    const double perUnit = 0.1;
    for (int32_t page : {1, 2}) {
        SCOPED_TRACE(page);
        const view::PageMetrics& m = preview.device.Metrics(page == 1);
        const wxImage sheet = preview.frame->RenderSheet(page, perUnit).ConvertToImage();
        EXPECT_EQ(sheet.GetWidth() > sheet.GetHeight(), page == 1);
        EXPECT_NEAR(sheet.GetWidth(), m.physicalWidth * perUnit, 1);
        const int inchX = static_cast<int>((m.physicalOffsetX + preview.device.dotsPerInch) * perUnit);
        const int inchY = static_cast<int>((m.physicalOffsetY + preview.device.dotsPerInch) * perUnit);
        EXPECT_GT(Ink(sheet, inchX, inchY, 40, 20), 0.05);  // the word
        const int frameX = static_cast<int>(m.physicalOffsetX * perUnit);
        EXPECT_GT(Ink(sheet, frameX - 1, inchY, 3, 20), 0.3);  // the frame's left edge
        EXPECT_EQ(Ink(sheet, 0, inchY, std::max(1, frameX - 2), 20), 0);  // nothing outside it
    }
}

TEST(PrintPreviewFrameTest, ZoomStepsFromTheWholePage)
{
    Preview preview;
    view::PrintPreviewFrame& frame = *preview.frame;
    frame.SetSize(800, 600);
    frame.Show();
    wxYield();
    frame.Layout();
    const double whole = frame.Zoom();
    EXPECT_LT(whole, 0.75);
    frame.ZoomIn();
    EXPECT_GT(frame.Zoom(), whole);
    const double larger = frame.Zoom();
    frame.ZoomIn();
    EXPECT_GT(frame.Zoom(), larger);
    frame.ZoomOut();
    EXPECT_DOUBLE_EQ(frame.Zoom(), larger);
    for (int i = 0; i < 10; ++i)
        frame.ZoomOut();
    EXPECT_DOUBLE_EQ(frame.Zoom(), whole);
    frame.ZoomIn();
    frame.ZoomWholePage();
    EXPECT_DOUBLE_EQ(frame.Zoom(), whole);
}

// The drawing must not change under the pages: the program's window is
// disabled while the preview is open, and enabled again after it.
TEST(PrintPreviewFrameTest, KeepsTheProgramWindowDisabledWhileOpen)
{
    auto* main = new wxFrame(nullptr, wxID_ANY, "main");
    main->Show();
    {
        Preview preview(main);
        EXPECT_FALSE(main->IsEnabled());
        preview.frame->Close();
        EXPECT_TRUE(main->IsEnabled());
    }
    main->Destroy();
}

} // namespace
