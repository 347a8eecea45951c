// The 2-D picture: a PNG or a JPEG shown at its own size, also under the
// other's name, and nothing for a file that is neither or damaged.

#include "dialogs/CDlgImage2D.h"

#include "dialogs/DialogIds.h"
#include "platform/wx/WxText.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/statbmp.h>

#include <filesystem>
#include <fstream>

namespace {

class CDlgImage2DTest : public dialog_tests::LanguageFixture {
protected:
    // The handlers are global to wxImage; the FindHandler checks keep each fixture from adding a
    // second copy.
    CDlgImage2DTest()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxImage::AddHandler(new wxJPEGHandler);
    }
    // Removes every path made through Temp, including ones never written, such as "missing.png".
    ~CDlgImage2DTest() override
    {
        for (const std::string& path : m_files)
            std::filesystem::remove(path);
    }

    // Saves a one-colour picture of the given size in the temp folder. `type` lets a JPEG be
    // written under a ".png" name.
    std::string Png(const std::string& name, int width, int height, const wxColour& colour,
                    wxBitmapType type = wxBITMAP_TYPE_PNG)
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        const std::string path = Temp(name);
        EXPECT_TRUE(image.SaveFile(path, type));
        return path;
    }
    // Records the path for cleanup before any file exists there.
    std::string Temp(const std::string& name)
    {
        m_files.push_back(testing::TempDir() + "/" + name);
        return m_files.back();
    }

    // Runs the dialog on `path` and checks the picture control's size.
    void ExpectShown(const std::string& path, wxSize size)
    {
        CDlgImage2D dialog(nullptr);
        dialog.m_strPath = path;
        dialog_tests::RunModal(dialog, [&] {
            auto* picture = wxDynamicCast(dialog.FindWindow(IDC_IMAGE2D_PICTURE), wxStaticBitmap);
            ASSERT_NE(picture, nullptr);
            // A zero size means no valid bitmap is expected; any other size means a valid bitmap
            // of exactly that size.
            EXPECT_EQ(picture->GetBitmap().IsOk(), size != wxSize(0, 0)) << path;
            EXPECT_EQ(picture->GetSize(), size) << path;
            // Only a back button is shown: Cancel is hidden and OK carries the back label.
            EXPECT_FALSE(dialog.FindWindow(wxID_CANCEL)->IsShown());
            EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), ToWx(ccGetLngText("DLG_GENERAL_BACK")));
            EXPECT_EQ(dialog.GetTitle(), ToWx(ccGetLngText("DLG_IMAGE2D_CAPTION")));
            dialog_tests::ClickButton(&dialog, wxID_OK);
        });
    }

    std::vector<std::string> m_files;
};

TEST_F(CDlgImage2DTest, ShowsAPngAtItsSizeAndNothingForOtherFiles)
{
    ExpectShown(Png("small.png", 40, 30, *wxRED), wxSize(40, 30));
    // Larger than the dialog: the control keeps the picture's size and the
    // dialog cuts it off.
    ExpectShown(Png("large.png", 900, 800, *wxBLUE), wxSize(900, 800));

    // A JPEG under a ".png" name, as catalogues have them.
    ExpectShown(Png("photo.png", 64, 48, *wxRED, wxBITMAP_TYPE_JPEG), wxSize(64, 48));

    // Three inputs that yield no picture: a stub of a few bytes, the first half of a valid PNG,
    // and a path never created.
    const std::string jpeg = Temp("jpeg.png");
    std::ofstream(jpeg, std::ios::binary) << "\xFF\xD8\xFF\xE0\x00\x10JFIF";
    std::string bytes;
    {
        std::ifstream in(Png("whole.png", 50, 50, *wxGREEN), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string truncated = Temp("truncated.png");
    // Half the bytes of a valid PNG, so the file starts right but its data is cut off.
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    for (const std::string& path : {jpeg, truncated, Temp("missing.png")})
        ExpectShown(path, wxSize(0, 0));
}

// Pixel 0, with alpha 255, keeps its colour 200,100,0, while pixel 1, with alpha 0, takes the face
// colour 10,20,30. An empty image gives no valid bitmap.
TEST(CDlgImage2DBitmapTest, TransparencyIsCompositedOverTheDialogFace)
{
    wxImage picture(2, 1);
    picture.SetRGB(wxRect(0, 0, 2, 1), 200, 100, 0);
    picture.SetAlpha();
    picture.SetAlpha(0, 0, 255);
    picture.SetAlpha(1, 0, 0);
    const wxImage image = CDlgImage2D::MakeBitmap(picture, wxColour(10, 20, 30)).ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), wxColour(200, 100, 0));
    EXPECT_EQ(wxColour(image.GetRed(1, 0), image.GetGreen(1, 0), image.GetBlue(1, 0)), wxColour(10, 20, 30));
    EXPECT_FALSE(CDlgImage2D::MakeBitmap(wxImage(), *wxWHITE).IsOk());
}

} // namespace
