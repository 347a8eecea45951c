#pragma once
// The start picture (dialog resource 346): a borderless modeless window with
// the picture over its whole face, centred on its parent when that is on the
// screen and on the screen otherwise (while the main window is still being
// built). The main window shows it while it builds itself and hides it when
// the start-up is over.

#include <wx/dialog.h>

class CDlgSplash : public wxDialog {
public:
    explicit CDlgSplash(wxWindow* parent);

    // Shows the picture and keeps the messages flowing until it has been
    // painted, so that it shows during the slow steps that follow; after
    // 25 rounds of 10 ms it goes on unpainted (a display that never draws
    // it must not hold up the start).
    void ShowPainted();

private:
    bool m_painted = false;
};
