// The rotation dialog: presets, typed angles, the signed result.

#include "dialogs/CDlgRotate.h"

#include "dialogs/DialogIds.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// The base class loads the German texts before m_dialog is built, because base constructors run
// before members; each test gets a fresh dialog with no parent.
class CDlgRotateTest : public dialog_tests::LanguageFixture {
protected:
    CDlgRotateTest() : m_dialog(nullptr) {}

    // wxDynamicCast gives null when no window has the id or the window is of another class.
    wxRadioButton* Radio(int id) { return wxDynamicCast(m_dialog.FindWindow(id), wxRadioButton); }
    wxTextCtrl* FreeAngle() { return wxDynamicCast(m_dialog.FindWindow(IDC_ROTATE_FREE_ANGLE), wxTextCtrl); }

    CDlgRotate m_dialog;
};

// Counts the change events of one control, whoever handles them.
class ChangeCounter : public wxEventFilter {
public:
    // Adding the filter in the constructor and removing it in the destructor ties it to the
    // object's scope; a filter sees each event before any handler does.
    explicit ChangeCounter(int id) : m_id(id) { wxEvtHandler::AddFilter(this); }
    ~ChangeCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TEXT && event.GetId() == m_id)
            ++count;
        // Event_Skip lets every event go on to its handlers, so counting leaves the dialog's
        // behaviour unchanged.
        return Event_Skip;
    }
    int count = 0;

private:
    int m_id;
};

TEST_F(CDlgRotateTest, PresetsTurnLeftBy90)
{
    const int result = dialog_tests::RunModal(m_dialog, [&] {
        EXPECT_TRUE(Radio(IDC_ROTATE_LEFT)->GetValue());
        EXPECT_TRUE(Radio(IDC_ROTATE_90)->GetValue());
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // Left gives the sign: the default left turn by 90 comes out as -90.
    EXPECT_EQ(m_dialog.m_dAngle, -90.0);
}

TEST_F(CDlgRotateTest, LeftBy180GivesMinus180)
{
    dialog_tests::RunModal(m_dialog, [&] {
        Radio(IDC_ROTATE_180)->SetValue(true);
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(m_dialog.m_dAngle, -180.0);
}

TEST_F(CDlgRotateTest, TypingAnAngleChoosesItWithOneChangePerKey)
{
    const int result = dialog_tests::RunModal(m_dialog, [&] {
        Radio(IDC_ROTATE_RIGHT)->SetValue(true);
        // Made after the right radio is set, so only the text events caused by the typing are
        // counted.
        ChangeCounter changes(IDC_ROTATE_FREE_ANGLE);
        wxUIActionSimulator keyboard;
        // Clicking 10 pixels into the field focuses it, so the simulated keys reach it.
        keyboard.MouseMove(FreeAngle()->GetScreenRect().GetPosition() + wxPoint(10, 10));
        keyboard.MouseClick();
        dialog_tests::LetTheScreenCatchUp();
        keyboard.Text("12,5");
        // Waits up to 50 rounds for the keys to arrive; four keys must give four change events, so
        // the dialog's switch to the free radio may add none.
        for (int i = 0; i < 50 && FreeAngle()->GetValue() != "12,5"; ++i)
            dialog_tests::LetTheScreenCatchUp();
        EXPECT_EQ(FreeAngle()->GetValue(), "12,5");
        EXPECT_EQ(changes.count, 4);
        EXPECT_TRUE(Radio(IDC_ROTATE_FREE)->GetValue());
        EXPECT_EQ(FreeAngle()->GetInsertionPoint(), 4); // the caret stayed at the end
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // The comma is read as the decimal point, and typing has overridden the right radio chosen
    // before.
    EXPECT_EQ(m_dialog.m_dAngle, 12.5);
}

TEST_F(CDlgRotateTest, AFreeAngleThatIsNoNumberTurnsByNothing)
{
    const int result = dialog_tests::RunModal(m_dialog, [&] {
        Radio(IDC_ROTATE_RIGHT)->SetValue(true);
        // SetValue sends a text event, which selects the free radio just as typing does.
        FreeAngle()->SetValue("x");
        EXPECT_TRUE(Radio(IDC_ROTATE_FREE)->GetValue());
        dialog_tests::ClickButton(&m_dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(m_dialog.m_dAngle, 0.0);
}

} // namespace
