#include "CDlgImage2D.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/PictureImage.h"
#include "support/wx/ccTranslate.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/statbmp.h>

CDlgImage2D::CDlgImage2D(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_IMAGE2D);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgImage2D::OnInitDialog, this);
}

wxBitmap CDlgImage2D::MakeBitmap(const platform::PictureImage& picture, const wxColour& background)
{
    if (picture.IsEmpty())
        return wxBitmap();
    wxImage image(picture.width, picture.height, false);
    unsigned char* rgb = image.GetData();
    const unsigned char face[3] = {background.Red(), background.Green(), background.Blue()};
    for (std::size_t pixel = 0; pixel < std::size_t(picture.width) * std::size_t(picture.height); ++pixel) {
        const uint8_t* source = &picture.rgba[pixel * 4];
        for (int channel = 0; channel < 3; ++channel)
            rgb[pixel * 3 + channel] =
                static_cast<unsigned char>((source[channel] * source[3] + face[channel] * (255 - source[3]) + 127) / 255);
    }
    return wxBitmap(image);
}

// Decoded here and not on every paint: setting the bitmap from a paint
// handler makes GTK lay out and repaint again, without end.
void CDlgImage2D::OnInitDialog(wxInitDialogEvent&)
{
    auto* picture = DialogControl<wxStaticBitmap>(this, IDC_IMAGE2D_PICTURE);
    const wxBitmap bitmap = MakeBitmap(platform::DecodePngFile(m_strPath), GetBackgroundColour());
    picture->SetBitmap(bitmap);
    // The control takes the picture's size, not wx's best size.
    picture->SetSize(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0));
}
