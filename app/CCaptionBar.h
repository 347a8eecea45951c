#pragma once
// The bar that tells the user of a newer program version: a picture, the
// message and a button that starts the update (command
// ID_CAPTION_BAR_BUTTON, sent to the top-level window).

#include <wx/panel.h>

class wxButton;
class wxStaticText;

class CCaptionBar : public wxPanel {
public:
    explicit CCaptionBar(wxWindow* parent);

    wxButton* Button() const { return m_button; }
    wxStaticText* Message() const { return m_message; }

private:
    wxButton* m_button;
    wxStaticText* m_message;
};
