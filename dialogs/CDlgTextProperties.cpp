/*
 * Exchanges the text and the size text with a text field and a combo box. On init the first
 * transfer is followed by filling the combo with the fixed sizes, and the size text is then set
 * again, because clearing the list emptied the field.
 */
#include "CDlgTextProperties.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "support/wx/ccTranslate.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

// The 39 sizes in ascending order; TextSizes hands out this same array.
constexpr const char* kTextSizes[] = {"6",   "7",   "8",   "9",   "10",  "12",  "14",  "16",  "18",  "20",
                                      "24",  "28",  "32",  "36",  "40",  "50",  "60",  "70",  "80",  "90",
                                      "100", "120", "140", "160", "180", "200", "225", "250", "275", "300",
                                      "350", "400", "450", "500", "600", "700", "800", "900", "1000"};

} // namespace

CDlgTextProperties::CDlgTextProperties(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_TEXT_PROPERTIES);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgTextProperties::OnInitDialog, this);
}

std::span<const char* const> CDlgTextProperties::TextSizes() { return kTextSizes; }

bool CDlgTextProperties::TransferDataToWindow()
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_TEXT_TEXT), m_strText);
    // Sets the combo's text rather than a selection, so a size not in the list still shows.
    SetFieldText(DialogControl<wxComboBox>(this, IDC_TEXT_SIZE), m_strSize);
    return true;
}

bool CDlgTextProperties::TransferDataFromWindow()
{
    m_strText = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_TEXT_TEXT));
    // Reads the combo's text, so a typed size not in the list is kept as typed.
    m_strSize = GetFieldText(DialogControl<wxComboBox>(this, IDC_TEXT_SIZE));
    return true;
}

void CDlgTextProperties::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    auto* sizes = DialogControl<wxComboBox>(this, IDC_TEXT_SIZE);
    sizes->Clear();
    for (const char* size : kTextSizes)
        sizes->Append(size);
    // Clear empties the field as well.
    SetFieldText(sizes, m_strSize);
}
