#include "CDlgImage2D.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/FileBytes.h"
#include "support/wx/ccTranslate.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>

#include <vector>

CDlgImage2D::CDlgImage2D(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_IMAGE2D);
    ccTranslateDialog(this);
    Bind(wxEVT_INIT_DIALOG, &CDlgImage2D::OnInitDialog, this);
}

wxImage CDlgImage2D::LoadPicture(const std::string& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path, bytes) || bytes.empty())
        return wxImage();
    // The catalogue names its pictures ".png" whatever they hold; a damaged
    // file shows nothing and says nothing.
    wxLogNull quiet;
    for (const wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG}) {
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (!wxImage::FindHandler(type)->CanRead(stream))
            continue;
        wxImage image;
        if (image.LoadFile(stream, type))
            return image;
    }
    return wxImage();
}

wxBitmap CDlgImage2D::MakeBitmap(const wxImage& picture, const wxColour& background)
{
    if (!picture.IsOk())
        return wxBitmap();
    wxImage image = picture.Copy();
    if (image.HasMask())
        image.InitAlpha();
    if (image.HasAlpha()) {
        unsigned char* rgb = image.GetData();
        const unsigned char* alpha = image.GetAlpha();
        const unsigned char face[3] = {background.Red(), background.Green(), background.Blue()};
        const std::size_t pixels = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
        for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
            for (int channel = 0; channel < 3; ++channel) {
                unsigned char& value = rgb[pixel * 3 + channel];
                value = static_cast<unsigned char>((value * alpha[pixel] + face[channel] * (255 - alpha[pixel]) + 127) / 255);
            }
        }
        image.ClearAlpha();
    }
    return wxBitmap(image);
}

// Decoded here and not on every paint: setting the bitmap from a paint
// handler makes GTK lay out and repaint again, without end.
void CDlgImage2D::OnInitDialog(wxInitDialogEvent&)
{
    auto* picture = DialogControl<wxStaticBitmap>(this, IDC_IMAGE2D_PICTURE);
    const wxBitmap bitmap = MakeBitmap(LoadPicture(m_strPath), GetBackgroundColour());
    picture->SetBitmap(bitmap);
    // The control takes the picture's size, not wx's best size.
    picture->SetSize(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0));
}
