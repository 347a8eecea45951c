/*
 * Exchanges a ProjectProperties value with the dialog's fields: texts directly, the description
 * through field-line conversion, the date through calendar-day helpers over the OLE day count, and
 * the medium through a list index. Initialisation runs the transfer twice around filling the
 * medium list, so the second pass can select the entry. OK reads the fields, maps the index back
 * to a medium code and closes.
 */
#include "CDlgProperties.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {

using namespace std::chrono;

// List order gives the codes: index 0 is code 1, index 1 is code 2, index 2 is code 3; each key is
// looked up as a language text when the list is filled.
constexpr const char* kMediumKeys[] = {"LID_MEDIA_GAS", "LID_MEDIA_WATER", "LID_MEDIA_SEWAGE"};
constexpr int kMediumCount = static_cast<int>(std::size(kMediumKeys));

} // namespace

CDlgProperties::CDlgProperties(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_PROJECT_PROPERTIES);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgProperties::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CDlgProperties::OnOK, this, wxID_OK);
}

// For example, code 2 gives index 1, while code 0 or 7 gives index 2.
int CDlgProperties::MediumIndexFromCode(int32_t code) { return code >= 1 && code <= kMediumCount ? code - 1 : 2; }

// For example, index 0 gives code 1, while index -1 (no selection) returns the stored code
// unchanged.
int32_t CDlgProperties::MediumCodeFromIndex(int index, int32_t code)
{
    return index >= 0 && index < kMediumCount ? index + 1 : code;
}

std::optional<year_month_day> CDlgProperties::CalendarDay(const OleDate& date)
{
    return OleDateCalendarDay(date);
}

OleDate CDlgProperties::WithCalendarDay(const OleDate& date, year_month_day day)
{
    // Whole days counted from the OLE epoch; for example, 1 Jan 1900 gives 2.0, and days before 30
    // Dec 1899 are negative.
    const double wholeDays = static_cast<double>((sys_days{day} - kOleEpoch).count());
    // The time of day is the fraction's absolute value, and a date without a calendar day
    // contributes midnight. On a negative day count the fraction is subtracted, so 29 Dec 1899 at
    // 6:00 becomes -1 - 0.25 = -1.25.
    const double timeOfDay = CalendarDay(date) ? std::fabs(date.m_dDate - std::trunc(date.m_dDate)) : 0.0;
    return {OleDate::Valid, wholeDays < 0.0 ? wholeDays - timeOfDay : wholeDays + timeOfDay};
}

bool CDlgProperties::TransferDataToWindow()
{
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_NAME), m_properties.projectName);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_AUTHOR), m_properties.author);
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_DESCRIPTION), ToFieldLines(m_properties.description));
    // A null or invalid stored date has no calendar day and shows today instead.
    wxDateTime shown = wxDateTime::Today();
    if (const auto day = CalendarDay(m_properties.date)) {
        // wxDateTime months count from 0 and chrono months from 1, hence the -1 here and the +1 on
        // reading back.
        shown = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(day->day())),
                           static_cast<wxDateTime::Month>(static_cast<unsigned>(day->month()) - 1),
                           static_cast<int>(day->year()));
    }
    DialogControl<wxDatePickerCtrl>(this, IDC_PROJECT_DATE)->SetValue(shown);
    auto* media = DialogControl<wxChoice>(this, IDC_PROJECT_MEDIUM);
    // The selection is applied only when the list has that entry, which the first pass of
    // OnInitDialog may not, since the list is filled afterwards.
    if (m_nMediumIndex >= 0 && m_nMediumIndex < static_cast<int>(media->GetCount()))
        media->SetSelection(m_nMediumIndex);
    return true;
}

bool CDlgProperties::TransferDataFromWindow()
{
    m_properties.projectName = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_NAME));
    m_properties.author = GetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_AUTHOR));
    m_properties.description = FromFieldLines(GetFieldText(DialogControl<wxTextCtrl>(this, IDC_PROJECT_DESCRIPTION)));
    const wxDateTime picked = DialogControl<wxDatePickerCtrl>(this, IDC_PROJECT_DATE)->GetValue();
    // An invalid picker value leaves the stored date as it was.
    if (picked.IsValid()) {
        const year_month_day day{year{picked.GetYear()}, month{static_cast<unsigned>(picked.GetMonth()) + 1},
                                 std::chrono::day{picked.GetDay()}};
        // An unchanged day keeps the stored value exactly.
        if (CalendarDay(m_properties.date) != day)
            m_properties.date = WithCalendarDay(m_properties.date, day);
    }
    // GetSelection may give -1 when nothing is chosen; MediumCodeFromIndex then keeps the old
    // code.
    m_nMediumIndex = DialogControl<wxChoice>(this, IDC_PROJECT_MEDIUM)->GetSelection();
    return true;
}

void CDlgProperties::OnInitDialog(wxInitDialogEvent&)
{
    // The first pass shows the texts and the date. The list is then refilled with translated
    // names, its index is derived from the stored code, and the second pass selects that entry.
    TransferDataToWindow();
    auto* media = DialogControl<wxChoice>(this, IDC_PROJECT_MEDIUM);
    media->Clear();
    for (const char* key : kMediumKeys)
        media->Append(ToWx(ccGetLngText(key)));
    m_nMediumIndex = MediumIndexFromCode(m_properties.medium);
    TransferDataToWindow();
}

void CDlgProperties::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    // The code is derived from the index just read; an index outside 0..2 leaves the stored code
    // as it was.
    m_properties.medium = MediumCodeFromIndex(m_nMediumIndex, m_properties.medium);
    EndDialog(wxID_OK);
}
