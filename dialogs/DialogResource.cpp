#include "DialogResource.h"

#include "platform/NumberFormat.h"
#include "resources/Resources.h"

#include <wx/dialog.h>
#include <wx/panel.h>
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
