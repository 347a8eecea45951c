// Every dialog resource of the program, loaded and translated in each
// shipped language: every visible control gets at least its best height
// (labels and lists also their best width), lies inside the dialog, and no
// two sibling controls overlap (group boxes excepted). Labels and titles
// show texts, not keys.

#include "dialogs/DialogResource.h"
#include "support/wx/ccTranslate.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names of the dialogs in resources/*.xrc.
std::vector<wxString> DialogResourceNames()
{
    // Reads every .xrc file in the sources' resources folder and takes the names of its top-level
    // wxDialog objects; a file that fails to load is reported and skipped.
    std::vector<wxString> names;
    for (const auto& entry : fs::directory_iterator(BRENVIK_SOURCE_DIR "/resources")) {
        if (entry.path().extension() != ".xrc")
            continue;
        wxXmlDocument xml;
        if (!xml.Load(entry.path().string())) {
            ADD_FAILURE() << entry.path() << " is no XML";
            continue;
        }
        for (const wxXmlNode* node = xml.GetRoot()->GetChildren(); node; node = node->GetNext()) {
            if (node->GetName() == "object" && node->GetAttribute("class") == "wxDialog")
                names.push_back(node->GetAttribute("name"));
        }
    }
    // Sorted so the dialogs run in the same order whatever order the directory yields.
    std::sort(names.begin(), names.end());
    return names;
}

// Controls that show a label; group boxes count here for the key check but are left out of the
// width check.
bool IsLabelControl(const wxWindow* control)
{
    return control->IsKindOf(wxCLASSINFO(wxStaticText)) || control->IsKindOf(wxCLASSINFO(wxButton)) ||
           control->IsKindOf(wxCLASSINFO(wxCheckBox)) || control->IsKindOf(wxCLASSINFO(wxRadioButton)) ||
           control->IsKindOf(wxCLASSINFO(wxStaticBox));
}

// The size the control asks for by its content: the best size without the
// minimum that XRC set from the resource's size.
wxSize NaturalBestSize(wxWindow* control)
{
    const wxSize minimum = control->GetMinSize();
    // XRC's minimum would raise GetBestSize to at least the resource size, so the check would
    // always pass; clearing it leaves only the size the content asks for.
    control->SetMinSize(wxDefaultSize);
    control->InvalidateBestSize();
    const wxSize best = control->GetBestSize();
    // Restoring the minimum and dropping the cached best size again leaves the control as it was
    // found.
    control->SetMinSize(minimum);
    control->InvalidateBestSize();
    return best;
}

// The visible controls that share one parent, group boxes set apart.
struct Siblings {
    std::vector<wxWindow*> controls;
    std::vector<wxWindow*> groupBoxes;
};

// Only group boxes are descended into: each box with children opens a new sibling group in inner,
// so its contents are compared with each other, not with the box's siblings. Hidden and top-level
// windows are skipped together with everything below them.
void CollectVisible(wxWindow* parent, Siblings& siblings, std::vector<Siblings>& inner)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        if (child->IsKindOf(wxCLASSINFO(wxStaticBox))) {
            siblings.groupBoxes.push_back(child);
            if (!child->GetChildren().empty()) {
                inner.emplace_back();
                CollectVisible(child, inner.back(), inner);
            }
        } else {
            siblings.controls.push_back(child);
        }
    }
}

std::string Describe(const wxWindow* control)
{
    return wxString::Format("%s %d \"%s\"", control->GetClassInfo()->GetClassName(), control->GetId(),
                            control->GetLabel())
        .utf8_string();
}

void CheckControl(wxWindow* control, const wxRect& client)
{
    const wxRect rect = control->GetRect();
    const wxSize best = NaturalBestSize(control);
    EXPECT_GE(rect.height, best.y) << Describe(control);
    const bool sizedByContent = (IsLabelControl(control) && !control->IsKindOf(wxCLASSINFO(wxStaticBox))) ||
                                control->IsKindOf(wxCLASSINFO(wxChoice));
    if (sizedByContent) {
        EXPECT_GE(rect.width, best.x) << Describe(control);
    }
    // GetRect is relative to the parent, so only controls placed directly on the dialog can be
    // compared with its client rectangle.
    if (control->GetParent()->IsTopLevel()) {
        EXPECT_TRUE(client.Contains(rect)) << Describe(control) << " lies outside the dialog";
    }
    if (IsLabelControl(control)) {
        EXPECT_FALSE(dialog_tests::LooksLikeKey(control->GetLabel())) << Describe(control);
    }
}

void CheckLayout(wxDialog& dialog)
{
    // groups[0] holds the dialog's direct children; CollectVisible appends one group per group box
    // that has children.
    std::vector<Siblings> groups(1);
    CollectVisible(&dialog, groups.front(), groups);
    const wxRect client(dialog.GetClientSize());
    for (const Siblings& siblings : groups) {
        // Boxes are checked alone and never for overlap, since they enclose the controls they
        // group.
        for (wxWindow* box : siblings.groupBoxes)
            CheckControl(box, client);
        for (std::size_t i = 0; i < siblings.controls.size(); ++i) {
            CheckControl(siblings.controls[i], client);
            // Each pair is compared once, with j starting after i.
            for (std::size_t j = i + 1; j < siblings.controls.size(); ++j) {
                EXPECT_FALSE(siblings.controls[i]->GetRect().Intersects(siblings.controls[j]->GetRect()))
                    << Describe(siblings.controls[i]) << " overlaps " << Describe(siblings.controls[j]);
            }
        }
    }
}

class DialogLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    // Each test loads the language of its parameter and clears the table afterwards, so no
    // language leaks into the next test.
    DialogLayoutTest() { dialog_tests::LoadLanguage(GetParam()); }
    ~DialogLayoutTest() override { g_LanguageTable.clear(); }
};

TEST_P(DialogLayoutTest, EveryDialogResourceFitsItsTranslatedControls)
{
    const std::vector<wxString> names = DialogResourceNames();
    // At least nine dialogs, so a wrong folder or an empty list cannot pass with nothing checked.
    ASSERT_GE(names.size(), 9u);
    for (const wxString& name : names) {
        SCOPED_TRACE("dialog " + name.utf8_string());
        wxDialog dialog;
        // The dialog is loaded and translated but never shown; its controls' rectangles are
        // checked as loading left them.
        LoadDialogResource(&dialog, nullptr, name);
        ccTranslateDialog(&dialog);
        EXPECT_FALSE(dialog_tests::LooksLikeKey(dialog.GetTitle())) << dialog.GetTitle();
        CheckLayout(dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, DialogLayoutTest, ::testing::Values("DE", "EN", "NL"));

} // namespace
