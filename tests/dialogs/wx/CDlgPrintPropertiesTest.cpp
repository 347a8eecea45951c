// The page set-up dialog on a document: the combined list disables the
// separate lists' lines, OK writes the choices back, Cancel changes nothing.
// With BRENVIK_SCREENSHOT_DIR set, the dialog with the combined list chosen
// is saved there as dialog-page-setup.png.

#include "dialogs/CDlgPrintProperties.h"

#include "dialogs/DialogIds.h"
#include "document/CBrenvikCADDoc.h"

#include "DialogTestSupport.h"
#include "DrawingBuilder.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

namespace {

// The document starts not loading and unmodified, so IsModified afterwards reflects only what the
// dialog did.
class CDlgPrintPropertiesTest : public dialog_tests::LanguageFixture {
protected:
    CDlgPrintPropertiesTest()
    {
        DrawingBuilder::SetLoading(doc, false);
        doc.SetModifiedFlag(false);
    }

    // Runs the print-properties command; `whileShown` works the dialog.
    bool RunCommand(const std::function<void(CDlgPrintProperties&)>& whileShown)
    {
        // EditPrintProperties blocks in the dialog's modal loop. CallAfter queues this lambda to
        // run inside that loop once the dialog exists. If the last top-level match is still modal
        // after whileShown, the lambda cancels it so the command returns.
        wxTheApp->CallAfter([&] {
            dialog_tests::LetTheScreenCatchUp();
            CDlgPrintProperties* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* found = wxDynamicCast(window, CDlgPrintProperties))
                    dialog = found;
            ASSERT_NE(dialog, nullptr);
            whileShown(*dialog);
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        // The command's result is true when the dialog was confirmed with OK.
        return EditPrintProperties(nullptr, doc);
    }

    static wxCheckBox* Check(wxWindow& dialog, int id) { return wxDynamicCast(dialog.FindWindow(id), wxCheckBox); }

    // SetValue sends no event, so the click event is built and processed by hand. Otherwise the
    // dialog's enable logic would not run.
    static void Click(wxWindow& dialog, int id, bool value)
    {
        wxCheckBox* box = Check(dialog, id);
        box->SetValue(value);
        wxCommandEvent click(wxEVT_CHECKBOX, id);
        click.SetEventObject(box);
        click.SetInt(value ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(click);
    }

    CBrenvikCADDoc doc;
};

TEST_F(CDlgPrintPropertiesTest, TheCombinedListDisablesTheSeparateListsKeepingTheirStates)
{
    // The combined list is on, the parts list on, the connection list off, and the connection list
    // in landscape. The disabled controls must still show these states.
    PrintOptions options = doc.GetPrintOptions();
    options.printCombinedList = 1;
    options.printPartsList = 1;
    options.printConnectionList = 0;
    options.connectionListOrientation = 1;
    doc.SetPrintOptions(options);
    // These controls are all the separate lists' ticks and orientations.
    const int separate[] = {IDC_PRINT_PARTSLIST,      IDC_PARTSLIST_PORTRAIT,      IDC_PARTSLIST_LANDSCAPE,
                            IDC_PRINT_CONNECTIONLIST, IDC_CONNECTIONLIST_PORTRAIT, IDC_CONNECTIONLIST_LANDSCAPE};
    RunCommand([&](CDlgPrintProperties& dialog) {
        for (const int id : separate)
            EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
        for (const int id : {IDC_PRINT_DRAWING, IDC_DRAWING_LANDSCAPE, IDC_PRINT_COMBINEDLIST, IDC_COMBINEDLIST_PORTRAIT,
                             IDC_PRINT_TENDERTEXTS, IDC_TENDERTEXTS_PORTRAIT})
            EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
        EXPECT_TRUE(Check(dialog, IDC_PRINT_PARTSLIST)->GetValue());
        EXPECT_FALSE(Check(dialog, IDC_PRINT_CONNECTIONLIST)->GetValue());
        EXPECT_TRUE(wxDynamicCast(dialog.FindWindow(IDC_CONNECTIONLIST_LANDSCAPE), wxRadioButton)->GetValue());
        dialog_tests::SaveScreenshot(dialog, "dialog-page-setup.png");

        // Unticking the combined list enables every separate-list control again.
        Click(dialog, IDC_PRINT_COMBINEDLIST, false);
        for (const int id : separate)
            EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
    });
}

TEST_F(CDlgPrintPropertiesTest, OkWritesTheChoicesBack)
{
    const PrintOptions before = doc.GetPrintOptions();
    const bool confirmed = RunCommand([&](CDlgPrintProperties& dialog) {
        Click(dialog, IDC_PRINT_COMBINEDLIST, true);
        Click(dialog, IDC_PRINT_TENDERTEXTS, true);
        wxDynamicCast(dialog.FindWindow(IDC_DRAWING_PORTRAIT), wxRadioButton)->SetValue(true);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_TRUE(confirmed);
    // Only the three changed fields may differ, and portrait is stored as 0.
    PrintOptions expected = before;
    expected.printCombinedList = 1;
    expected.printTenderTexts = 1;
    expected.drawingOrientation = 0;
    EXPECT_EQ(doc.GetPrintOptions(), expected) << "the separate lists keep their choices";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CDlgPrintPropertiesTest, OkWithoutChangesAndCancelLeaveTheDocumentAlone)
{
    const PrintOptions before = doc.GetPrintOptions();
    // OK with nothing changed returns true and does not mark the document modified.
    EXPECT_TRUE(RunCommand([](CDlgPrintProperties& dialog) { dialog_tests::ClickButton(&dialog, wxID_OK); }));
    EXPECT_FALSE(doc.IsModified());

    // These changes are made and then cancelled. Neither the options nor the modified flag may
    // show them.
    const bool confirmed = RunCommand([&](CDlgPrintProperties& dialog) {
        Click(dialog, IDC_PRINT_DRAWING, false);
        Click(dialog, IDC_PRINT_COMBINEDLIST, true);
        dialog_tests::ClickButton(&dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(doc.GetPrintOptions(), before);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
