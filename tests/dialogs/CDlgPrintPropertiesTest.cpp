// The page set-up's enabling rule: the combined list disables the separate
// parts and connection lists' lines, nothing else.

#include "dialogs/CDlgPrintProperties.h"
#include "dialogs/DialogIds.h"

#include <gtest/gtest.h>

// The second argument is the combined-list setting. With 0, every listed control is enabled, OK
// included. With 1, only the six controls of the separate parts list and connection list are
// disabled; the drawing, combined-list and tender-text controls stay enabled.
TEST(CDlgPrintProperties, TheCombinedListDisablesOnlyTheSeparateLists)
{
    const struct {
        int id;
        bool separateList;
    } controls[] = {
        {IDC_PRINT_DRAWING, false},           {IDC_DRAWING_PORTRAIT, false},
        {IDC_DRAWING_LANDSCAPE, false},       {IDC_PRINT_PARTSLIST, true},
        {IDC_PARTSLIST_PORTRAIT, true},       {IDC_PARTSLIST_LANDSCAPE, true},
        {IDC_PRINT_CONNECTIONLIST, true},     {IDC_CONNECTIONLIST_PORTRAIT, true},
        {IDC_CONNECTIONLIST_LANDSCAPE, true}, {IDC_PRINT_COMBINEDLIST, false},
        {IDC_COMBINEDLIST_PORTRAIT, false},   {IDC_COMBINEDLIST_LANDSCAPE, false},
        {IDC_PRINT_TENDERTEXTS, false},       {IDC_TENDERTEXTS_PORTRAIT, false},
        {IDC_TENDERTEXTS_LANDSCAPE, false},   {wxID_OK, false},
    };
    // The id is streamed with each failure so that a broken case names its control.
    for (const auto& control : controls) {
        EXPECT_TRUE(CDlgPrintProperties::IsControlEnabled(control.id, 0)) << control.id;
        EXPECT_EQ(CDlgPrintProperties::IsControlEnabled(control.id, 1), !control.separateList) << control.id;
    }
}
