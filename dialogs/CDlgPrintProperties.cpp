/*
 * Exchanges the document's print options with the page set-up dialog through two tables that pair
 * control ids with PrintOptions member pointers: check boxes store 1 or 0, and radio pairs store
 * the chosen index. On init the values go to the controls first, then the separate-list controls
 * are enabled or disabled from the combined-list box, and each click on that box repeats the
 * enabling. EditPrintProperties copies the document's options in, shows the dialog modally and
 * writes them back only on OK.
 */
#include "CDlgPrintProperties.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "document/CBrenvikCADDoc.h"
#include "support/wx/ccTranslate.h"

#include <wx/checkbox.h>

#include <algorithm>
#include <array>

namespace {

// The separate lists' lines, which the combined list replaces.
constexpr std::array kSeparateListControls = {IDC_PRINT_PARTSLIST,      IDC_PARTSLIST_PORTRAIT,
                                              IDC_PARTSLIST_LANDSCAPE,  IDC_PRINT_CONNECTIONLIST,
                                              IDC_CONNECTIONLIST_PORTRAIT, IDC_CONNECTIONLIST_LANDSCAPE};

// One check box and the PrintOptions member it mirrors; any nonzero value shows as checked, and
// reading back stores 1 or 0.
struct CheckField {
    int id;
    int32_t PrintOptions::*field;
};

constexpr CheckField kChecks[] = {
    {IDC_PRINT_DRAWING, &PrintOptions::printDrawing},
    {IDC_PRINT_PARTSLIST, &PrintOptions::printPartsList},
    {IDC_PRINT_CONNECTIONLIST, &PrintOptions::printConnectionList},
    {IDC_PRINT_COMBINEDLIST, &PrintOptions::printCombinedList},
    {IDC_PRINT_TENDERTEXTS, &PrintOptions::printTenderTexts},
};

// Index 0 of the pair is portrait and 1 is landscape; the member stores that index.
struct RadioField {
    std::array<int, 2> ids;  // portrait, landscape
    int32_t PrintOptions::*field;
};

constexpr RadioField kRadios[] = {
    {{IDC_DRAWING_PORTRAIT, IDC_DRAWING_LANDSCAPE}, &PrintOptions::drawingOrientation},
    {{IDC_PARTSLIST_PORTRAIT, IDC_PARTSLIST_LANDSCAPE}, &PrintOptions::partsListOrientation},
    {{IDC_CONNECTIONLIST_PORTRAIT, IDC_CONNECTIONLIST_LANDSCAPE}, &PrintOptions::connectionListOrientation},
    {{IDC_COMBINEDLIST_PORTRAIT, IDC_COMBINEDLIST_LANDSCAPE}, &PrintOptions::combinedListOrientation},
    {{IDC_TENDERTEXTS_PORTRAIT, IDC_TENDERTEXTS_LANDSCAPE}, &PrintOptions::tenderTextOrientation},
};

} // namespace

CDlgPrintProperties::CDlgPrintProperties(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_PRINT_PROPERTIES);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgPrintProperties::OnInitDialog, this);
    Bind(wxEVT_CHECKBOX, &CDlgPrintProperties::OnCombinedList, this, IDC_PRINT_COMBINEDLIST);
}

// Only the six separate-list controls depend on the choice. For example, IDC_PRINT_PARTSLIST with
// printCombinedList 1 gives false, and any control not in that list gives true whatever the value.
bool CDlgPrintProperties::IsControlEnabled(int id, int printCombinedList)
{
    const bool separateList =
        std::find(kSeparateListControls.begin(), kSeparateListControls.end(), id) != kSeparateListControls.end();
    return !separateList || printCombinedList == 0;
}

bool CDlgPrintProperties::TransferDataToWindow()
{
    for (const CheckField& check : kChecks)
        DialogControl<wxCheckBox>(this, check.id)->SetValue(m_Options.*check.field != 0);
    for (const RadioField& radio : kRadios)
        SetRadioGroup(this, radio.ids, m_Options.*radio.field);
    return true;
}

bool CDlgPrintProperties::TransferDataFromWindow()
{
    for (const CheckField& check : kChecks)
        m_Options.*check.field = DialogControl<wxCheckBox>(this, check.id)->GetValue() ? 1 : 0;
    for (const RadioField& radio : kRadios)
        m_Options.*radio.field = std::max(GetRadioGroup(this, radio.ids), 0);
    return true;
}

void CDlgPrintProperties::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    // Runs after the transfer so it reads the combined box as just set from m_Options, not the
    // resource's initial state.
    UpdateControls();
}

void CDlgPrintProperties::OnCombinedList(wxCommandEvent&) { UpdateControls(); }

void CDlgPrintProperties::UpdateControls()
{
    // Reads the box itself rather than m_Options, so the enabling follows clicks that are not yet
    // stored.
    const int combined = DialogControl<wxCheckBox>(this, IDC_PRINT_COMBINEDLIST)->GetValue() ? 1 : 0;
    for (const int id : kSeparateListControls)
        FindWindow(id)->Enable(IsControlEnabled(id, combined));
}

bool EditPrintProperties(wxWindow* parent, CBrenvikCADDoc& doc)
{
    CDlgPrintProperties dialog(parent);
    // Preset before ShowModal so the init handler shows the document's values.
    dialog.m_Options = doc.GetPrintOptions();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // On Cancel the function has already returned false and the document keeps its options.
    doc.SetPrintOptions(dialog.m_Options);
    return true;
}
