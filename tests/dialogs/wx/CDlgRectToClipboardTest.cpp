// The area dialog: OK puts exactly the chosen part of the picture on the
// clipboard, where another program reads it; a part past the picture is
// cut to it; Cancel leaves the clipboard alone; the window shows the
// picture hatched outside the area.

#include "dialogs/CDlgRectToClipboard.h"

#include "dialogs/CBitmapCropCtrl.h"

#include "ClipboardReader.h"
#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

using dialog_tests::ClickButton;
using dialog_tests::RunModal;
using testing_support::PngSize;
using testing_support::ReadClipboard;

// 200 x 100: every pixel's colour tells where it lies (red = x, green = y).
wxBitmap Pattern()
{
    wxImage image(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 255);
    return wxBitmap(image, 24);
}

wxImage ClipboardImage()
{
    wxBitmapDataObject data;
    wxImage image;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->GetData(data))
            image = data.GetBitmap().ConvertToImage();
        wxTheClipboard->Close();
    }
    return image;
}

class CDlgRectToClipboardTest : public dialog_tests::LanguageFixture {
protected:
    // Runs the dialog on the pattern and `area`, ended by `button`.
    void Run(const platform::Rect& area, int button)
    {
        CDlgRectToClipboard dialog(nullptr, Pattern(), area);
        RunModal(dialog, [&] { ClickButton(&dialog, button); });
    }
};

TEST_F(CDlgRectToClipboardTest, OkCopiesTheAreaPixelForPixelForAnotherProgram)
{
    Run({20, 10, 120, 60}, wxID_OK);
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), wxSize(100, 50));
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(99, 49), wxPoint(37, 21)}) {
        EXPECT_EQ(copied.GetRed(p.x, p.y), 20 + p.x) << p.x << "," << p.y;
        EXPECT_EQ(copied.GetGreen(p.x, p.y), 10 + p.y) << p.x << "," << p.y;
    }
    EXPECT_EQ(PngSize(ReadClipboard("image/png")), std::make_pair(100u, 50u));
}

TEST_F(CDlgRectToClipboardTest, AnAreaPastThePictureCopiesOnlyWhatLiesOnIt)
{
    Run({150, -20, 260, 70}, wxID_OK);
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), wxSize(50, 70));
    EXPECT_EQ(copied.GetRed(0, 0), 150);
    EXPECT_EQ(copied.GetGreen(0, 0), 0);
    EXPECT_EQ(PngSize(ReadClipboard("image/png")), std::make_pair(50u, 70u));
}

TEST_F(CDlgRectToClipboardTest, CancelLeavesTheClipboardAsItWas)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("sentinel"));
    wxTheClipboard->Close();
    Run({20, 10, 120, 60}, wxID_CANCEL);
    EXPECT_EQ(ReadClipboard("UTF8_STRING"), "sentinel");
}

TEST_F(CDlgRectToClipboardTest, TheWindowShowsThePictureHatchedOutsideTheArea)
{
    CDlgRectToClipboard dialog(nullptr, Pattern(), {40, 20, 120, 80});
    RunModal(dialog, [&] {
        auto* crop = dynamic_cast<CBitmapCropCtrl*>(dialog.FindWindow(CBitmapCropCtrl::kControlId));
        ASSERT_NE(crop, nullptr);
        EXPECT_FALSE(dialog.FindWindow(CBitmapCropCtrl::kPlaceholderId)->IsShown());
        crop->Refresh();
        crop->Update();
        dialog_tests::LetTheScreenCatchUp();
        const wxImage shown = dialog_tests::GrabClientArea(crop);
        const auto rgb = [&shown](int x, int y) {
            return wxColour(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)).GetAsString(wxC2S_HTML_SYNTAX);
        };
        // The hatch runs through (x, 0) for x = -h + 10 k, h the client height.
        const int h = crop->GetClientSize().y;
        int x = -h;
        while (x + 10 < 150)
            x += 10;
        const int lineX = x + 5;  // on the line through (x, 0) at y = 5
        EXPECT_EQ(rgb(lineX, 5), wxColour(92, 92, 92).GetAsString(wxC2S_HTML_SYNTAX));
        // Inside the area the same diagonal shows the picture.
        int inside = -h;
        while (inside + 10 < 60)
            inside += 10;
        const int y = 40;
        EXPECT_EQ(rgb(inside + y, y), wxColour(static_cast<unsigned char>(inside + y), y, 255).GetAsString(wxC2S_HTML_SYNTAX));
        // The frames at the area and 5 pixels around it.
        EXPECT_EQ(rgb(40, 50), "#000000");
        EXPECT_EQ(rgb(35, 50), "#000000");
        // This test has failed under heavy load only (a grey or white
        // screen read); say where the window was and what the screen
        // showed, so the next failure shows its cause.
        if (HasFailure()) {
            const wxPoint origin = crop->ClientToScreen(wxPoint(0, 0));
            std::string seen;
            for (int gy = 0; gy < shown.GetHeight(); gy += shown.GetHeight() / 4 + 1)
                for (int gx = 0; gx < shown.GetWidth(); gx += shown.GetWidth() / 4 + 1)
                    seen += " (" + std::to_string(gx) + "," + std::to_string(gy) + ")" + rgb(gx, gy).ToStdString();
            ADD_FAILURE() << "crop at screen " << origin.x << "," << origin.y << " size " << crop->GetClientSize().x
                          << "x" << crop->GetClientSize().y << ", shown on screen " << crop->IsShownOnScreen()
                          << "; dialog at " << dialog.GetScreenRect().x << "," << dialog.GetScreenRect().y
                          << "; screen read:" << seen;
        }
    });
}

} // namespace
