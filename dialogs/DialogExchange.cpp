/*
 * Text crosses the wx boundary only through ToWx and FromWx. The line-end pair works on program
 * texts alone and never touches a field. The radio helpers look each button up by id through
 * DialogControl.
 */
#include "DialogExchange.h"

#include "dialogs/DialogResource.h"
#include "platform/wx/WxText.h"
#include "support/ccText.h"

#include <wx/radiobut.h>
#include <wx/textentry.h>

void SetFieldText(wxTextEntry* field, const std::string& text)
{
    const wxString value = ToWx(text);
    if (field->GetValue() != value)
        field->ChangeValue(value);
}

std::string GetFieldText(const wxTextEntry* field) { return FromWx(field->GetValue()); }

std::string ToFieldLines(std::string text)
{
    // Only CR LF pairs become LF: "a\r\nb" gives "a\nb", and a lone CR stays as it is.
    ccReplaceAll(text, "\r\n", "\n");
    return text;
}

std::string FromFieldLines(std::string text)
{
    // Every LF gets a CR in front: "a\nb" gives "a\r\nb".
    ccReplaceAll(text, "\n", "\r\n");
    return text;
}

void SetRadioGroup(wxWindow* dialog, std::span<const int> ids, int value)
{
    // Negative values, such as the -1 from GetRadioGroup, and values at or past the group's size
    // change nothing.
    if (value >= 0 && static_cast<std::size_t>(value) < ids.size())
        DialogControl<wxRadioButton>(dialog, ids[static_cast<std::size_t>(value)])->SetValue(true);
}

int GetRadioGroup(wxWindow* dialog, std::span<const int> ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The first checked button in id order wins.
        if (DialogControl<wxRadioButton>(dialog, ids[i])->GetValue())
            return static_cast<int>(i);
    }
    return -1;
}
