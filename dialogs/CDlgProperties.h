#pragma once
// The project properties of the drawing (dialog resource 317): project name,
// date, author, description and medium. The caller presets m_properties
// with the document's values and takes them back after wxID_OK; the spare
// text passes through untouched.
//
// A document without a date shows today's date, which OK then stores. The
// medium list shows gas, water and sewage for the codes 1, 2 and 3; any other
// code shows sewage and becomes 3 on OK.

#include "document/IDocumentHost.h"

#include <chrono>
#include <optional>
#include <wx/dialog.h>

class CDlgProperties : public wxDialog {
public:
    explicit CDlgProperties(wxWindow* parent);

    ProjectProperties m_properties;
    int m_nMediumIndex = 2;

    // Medium code 1..3 <-> list index 0..2. Other codes show index 2; other
    // indexes keep the code.
    static int MediumIndexFromCode(int32_t code);
    static int32_t MediumCodeFromIndex(int index, int32_t code);

    // The calendar day of a date: its whole days counted from 30 Dec 1899
    // (the fraction is the time of day, also before that day). None for a
    // date that is null, invalid or outside the years 100..9999.
    static std::optional<std::chrono::year_month_day> CalendarDay(const OleDate& date);
    // A valid date on `day`, keeping the time of day of a valid `date`
    // (midnight otherwise).
    static OleDate WithCalendarDay(const OleDate& date, std::chrono::year_month_day day);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
};
