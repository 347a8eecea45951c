#pragma once
// What the inquiry mail and the support mail dialogs share: the account
// button (1026), and OK, which sends the mail on a worker thread behind a
// progress window with a Cancel button, so the program keeps painting and
// the user can give up. Only a sent mail closes the dialog; after a failure
// its message is shown and everything the user typed stays.

#include "net/MailMessage.h"

#include <wx/dialog.h>

class CMailDialog : public wxDialog {
protected:
    // Loads the resource, translates it and binds the two buttons.
    CMailDialog(wxWindow* parent, const char* resource);

    // The mail of what the dialog shows, without its sender.
    virtual MailMessage Compose() = 0;

    // The text of a field as a program text that keeps every character
    // typed ("UTF8_" form).
    std::string FieldText(int id);

private:
    void OnSettings(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
};
