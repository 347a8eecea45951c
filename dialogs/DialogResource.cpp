#include "DialogResource.h"

#include "platform/NumberFormat.h"
#include "resources/Resources.h"

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/textentry.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <optional>

namespace {

// The resource's <size> when it is given in dialog units ("181,64d").
std::optional<wxSize> SizeInDialogUnits(const wxString& name)
{
    const wxXmlNode* resource = wxXmlResource::Get()->GetResourceNode(name);
    for (const wxXmlNode* child = resource ? resource->GetChildren() : nullptr; child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "size")
            continue;
        wxString text;
        if (!child->GetNodeContent().Strip(wxString::both).EndsWith("d", &text))
            return std::nullopt;
        const std::string width = text.BeforeFirst(',').utf8_string();
        const std::string height = text.AfterFirst(',').utf8_string();
        return wxSize(platform::ParseInt(width), platform::ParseInt(height));
    }
    return std::nullopt;
}

// The first field of `window` that takes typed text or a number.
wxTextEntry* FirstField(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || !child->IsEnabled() || child->IsTopLevel())
            continue;
        // A control with a text part (a combo box) is one field; read-only
        // fields only show.
        if (auto* field = dynamic_cast<wxTextEntry*>(child)) {
            if (field->IsEditable())
                return field;
        } else if (wxTextEntry* inner = FirstField(child)) {
            return inner;
        }
    }
    return nullptr;
}

// GTK gives the focus to the control nearest the top left, often a button
// (which the dialog may then disable, leaving no focus at all).
void FocusFirstField(wxWindow* dialog)
{
    wxTextEntry* field = FirstField(dialog);
    if (!field)
        return;
    dynamic_cast<wxWindow*>(field)->SetFocus();
    field->SelectAll();
}

} // namespace

void LoadDialogResource(wxDialog* dialog, wxWindow* parent, const wxString& name)
{
    LoadProgramResources();
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, name)) {
        wxFAIL_MSG("missing dialog resource " + name);
        return;
    }
    if (const std::optional<wxSize> size = SizeInDialogUnits(name))
        dialog->SetClientSize(dialog->ConvertDialogToPixels(*size));
    // The dialog sets its values after it is shown (its init-dialog
    // handler): the field is chosen and selected once they are set.
    dialog->Bind(wxEVT_SHOW, [dialog](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            dialog->CallAfter([dialog] { FocusFirstField(dialog); });
    });
}

bool LoadPanelResource(wxPanel* panel, wxWindow* parent, const wxString& name)
{
    LoadProgramResources();
    if (!wxXmlResource::Get()->LoadPanel(panel, parent, name))
        return false;
    if (const std::optional<wxSize> size = SizeInDialogUnits(name))
        panel->SetClientSize(panel->ConvertDialogToPixels(*size));
    return true;
}
