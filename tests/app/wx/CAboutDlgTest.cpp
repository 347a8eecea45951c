// The about box from its embedded resource, in the shipped German texts.

#include "app/CAboutDlg.h"

#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

TEST(CAboutDlg, ShowsTheVersionInTheTranslatedBox)
{
    // German texts are loaded before the box is built, and the table is cleared at the end so
    // later tests start without them.
    ccLoadLanguageFileFrom(BRENVIK_PROGRAM_DIR "/", "DE");
    CAboutDlg dialog(nullptr, "1.0.5.1");
    EXPECT_EQ(dialog.GetTitle(), ToWx("Info \xFC" "ber BrenvikCAD"));
    // 1025 and 128 are the resource's control ids, looked up here as the version text and the
    // icon.
    auto* version = wxDynamicCast(dialog.FindWindow(1025), wxStaticText);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetLabel(), "Version: 1.0.5.1");
    auto* icon = wxDynamicCast(dialog.FindWindow(128), wxStaticBitmap);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetBitmap().IsOk());
    for (wxWindow* child : dialog.GetChildren()) {
        const wxString label = child->GetLabel();
        // No child may show a raw key beginning with DLG_ or !( in place of a text.
        EXPECT_FALSE(label.StartsWith("DLG_") || label.StartsWith("!(")) << label;
    }
    EXPECT_NE(wxDynamicCast(dialog.FindWindow(wxID_OK), wxButton), nullptr);
    g_LanguageTable.clear();
}

} // namespace
