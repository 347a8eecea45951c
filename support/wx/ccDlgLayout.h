#pragma once
// Moves and stretches the controls of a resizable dialog by anchor letters
// (see support/ccDlgAnchors.h) when the dialog changes size, and keeps the
// dialog from getting smaller than it was when registered. Works in client
// coordinates, so it gives the same result before and after the window
// manager has decorated the dialog.

#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

class ccDlgLayout {
public:
    // Registers the dialog (null: none) and its current client size.
    void SetDialog(wxWindow* dialog);
    // Registers the dialog's control `id` at its current place; nothing
    // without a dialog or such a control. Missing letters become "L"/"T".
    void AddControl(unsigned id, const char* anchors);
    // Moves the registered controls for the dialog's current size; call from
    // its size handler.
    void Reposition();

private:
    struct Item {
        unsigned id;
        wxRect rect;
        std::string anchors;
    };

    wxWindow* m_dialog = nullptr;
    wxSize m_initialClient;
    std::vector<Item> m_items;
};
