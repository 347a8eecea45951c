#pragma once
// The start picture, shown modeless and centred while the main window is
// built, until the start-up is over.

#include <wx/frame.h>

class CDlgSplash : public wxFrame {
public:
    explicit CDlgSplash(wxWindow* parent);
};

