/*
 * Checks ccDlgLayout on a real resizable dialog. Controls registered with anchor letters are moved
 * or stretched by Reposition when the client area grows, and the dialog must not get smaller than
 * the client size it had when the controls were registered. A size handler calls Reposition, and
 * Pump gives the window manager time to deliver resize events before any size is read.
 */
#include "support/wx/ccDlgLayout.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

void Pump()
{
    // Twenty rounds with a 5 ms pause each. Yield(true) returns at once if a yield is already
    // running.
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

struct DialogDeleter {
    // Top-level wxWidgets windows are closed with Destroy rather than delete.
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};

// Registered before the dialog is first shown, used after: the window
// manager's decorations must not shift anything.
TEST(ccDlgLayoutTest, ControlsFollowTheirAnchorsOnARealDialog)
{
    std::unique_ptr<wxDialog, DialogDeleter> dialog(
        new wxDialog(nullptr, wxID_ANY, "Anker", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER));
    dialog->SetClientSize(300, 200);
    new wxButton(dialog.get(), 1, "L", wxPoint(10, 10), wxSize(80, 30));
    new wxButton(dialog.get(), 2, "R", wxPoint(210, 10), wxSize(80, 30));
    new wxTextCtrl(dialog.get(), 3, "", wxPoint(10, 50), wxSize(280, 100));
    ccDlgLayout layout;
    layout.SetDialog(dialog.get());
    // No anchors keeps the control where it is. R keeps its distance to the right edge, and LRTB
    // keeps all four distances, so the control stretches both ways.
    layout.AddControl(1, "");
    layout.AddControl(2, "R");
    layout.AddControl(3, "LRTB");
    layout.AddControl(99, "LR"); // no such control: ignored
    dialog->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        layout.Reposition();
        event.Skip();
    });
    dialog->Show();
    Pump();
    dialog->SetClientSize(400, 250);
    Pump();
    layout.Reposition();
    // The client area grew by 100 by 50: button R moves from 210 to 310, and the text control
    // widens from 280 to 380 and grows from 100 to 150 tall.
    EXPECT_EQ(dialog->FindWindow(1)->GetRect(), wxRect(10, 10, 80, 30));
    EXPECT_EQ(dialog->FindWindow(2)->GetRect(), wxRect(310, 10, 80, 30));
    EXPECT_EQ(dialog->FindWindow(3)->GetRect(), wxRect(10, 50, 380, 150));

    dialog->SetClientSize(100, 100); // not below the registered size
    Pump();
    EXPECT_GE(dialog->GetClientSize().x, 300);
    EXPECT_GE(dialog->GetClientSize().y, 200);
}

} // namespace
