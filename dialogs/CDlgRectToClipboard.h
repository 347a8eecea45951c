#pragma once
// The area of a picture to copy (dialog resource 327): the picture in a
// crop window, preset to the area; OK puts the chosen part on the clipboard
// as a bitmap, Cancel puts nothing there.

#include "platform/Rect.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

class CBitmapCropCtrl;
class wxCommandEvent;

class CDlgRectToClipboard : public wxDialog {
public:
    // `area` is in picture pixels.
    CDlgRectToClipboard(wxWindow* parent, const wxBitmap& picture, const platform::Rect& area);

    // The area OK copies.
    platform::Rect Area() const;

private:
    void OnOK(wxCommandEvent& event);

    wxBitmap m_picture;
    platform::Rect m_area;
    // A child window, owned by the dialog; null without its placeholder.
    CBitmapCropCtrl* m_crop = nullptr;
};
