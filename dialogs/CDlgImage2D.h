#pragma once
// The 2-D picture of an article (dialog resource 343). The caller sets the
// picture's full path; the picture (PNG or JPEG, whatever its name says) is
// decoded once when the dialog opens and shown at its own size (a larger
// picture is cut off by the dialog). A file that is missing, damaged or of
// another format shows nothing, without a message.

#include <string>
#include <wx/dialog.h>

class wxBitmap;
class wxImage;

class CDlgImage2D : public wxDialog {
public:
    explicit CDlgImage2D(wxWindow* parent);

    std::string m_strPath;

    // The picture file decoded as PNG or JPEG; an invalid image otherwise.
    static wxImage LoadPicture(const std::string& path);
    // The picture composited over `background` (the kit this replaces drew
    // no transparency); an invalid bitmap for an invalid picture.
    static wxBitmap MakeBitmap(const wxImage& picture, const wxColour& background);

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
