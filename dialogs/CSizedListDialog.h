#pragma once
// A dialog built around one list that covers a placeholder control: the
// controls follow the dialog's size by their anchor letters, the list
// follows the placeholder, and the dialog's size and the list's column
// widths are kept in the user INI file under the window key (the widths
// under the key + "V1") from one opening to the next. They are stored
// however the dialog ends: OK, Cancel or the close box.

#include "support/wx/ccDlgLayout.h"

#include <initializer_list>
#include <string>
#include <utility>

#include <wx/dialog.h>

class ccListBox;

class CSizedListDialog : public wxDialog {
public:
    void EndModal(int code) override;

protected:
    CSizedListDialog();

    // Registers the dialog's current size as its smallest and the controls'
    // anchors, then creates the list over the placeholder with the stored
    // column widths.
    void SetUpList(ccListBox& list, unsigned placeholder,
                   std::initializer_list<std::pair<unsigned, const char*>> anchors, const std::string& windowKey);
    // Takes the stored size, when there is one, and centres the dialog on
    // its parent.
    void RestoreSize();

private:
    void OnSize(wxSizeEvent& event);

    ccDlgLayout m_layout;
    ccListBox* m_list = nullptr;
    unsigned m_placeholder = 0;
    std::string m_windowKey;
};
