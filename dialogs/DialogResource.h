#pragma once
// Loading a dialog from the program's XRC resources.

#include <wx/debug.h>
#include <wx/string.h>
#include <wx/window.h>

class wxDialog;
class wxPanel;

// Creates `dialog` from the resource `name` (two-step creation, so the
// dialog's own event handlers see its controls' events). The resource lays
// out its controls in dialog units of the dialog's font; XRC converts the
// dialog's own size before it applies that font, so the client size given in
// the resource is applied here again, in the units of the font. A missing
// resource is a program error (wx assertion).
//
// Once the dialog is shown and has set its values, the keyboard focus goes
// to its first field that takes typed text or a number (in tab order;
// shown, enabled and editable), with the field's text selected: what the
// user types replaces it, and Return confirms it.
void LoadDialogResource(wxDialog* dialog, wxWindow* parent, const wxString& name);
// The same for a panel resource (a pane's dialog); false when the resource
// is missing, so the caller can leave the pane empty instead of using
// controls that do not exist.
bool LoadPanelResource(wxPanel* panel, wxWindow* parent, const wxString& name);

// The control `id` of a loaded dialog as a T: a resource that lacks it or
// holds another kind of control is a program error (wx assertion, null).
template <typename T>
T* DialogControl(wxWindow* dialog, int id)
{
    T* control = dynamic_cast<T*>(dialog->FindWindow(id));
    wxASSERT_MSG(control, wxString::Format("dialog control %d is missing", id));
    return control;
}
