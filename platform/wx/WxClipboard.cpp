#include "platform/wx/WxClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace platform {

const char* const WxClipboard::kSvgFormat = "image/svg+xml";

bool WxClipboard::PutPicture(const std::string& svg, const wxBitmap& bitmap)
{
    auto* picture = new wxDataObjectComposite;
    auto* vector = new wxCustomDataObject(wxDataFormat(kSvgFormat));
    vector->SetData(svg.size(), svg.data());
    // The SVG first: programs that take both prefer the sharper picture.
    picture->Add(vector, true);
    picture->Add(new wxBitmapDataObject(bitmap));
    return Put(picture);
}

bool WxClipboard::PutBitmap(const wxBitmap& bitmap) { return Put(new wxBitmapDataObject(bitmap)); }

bool WxClipboard::Put(wxDataObject* data)
{
    wxClipboardLocker locker;
    if (!locker) {
        delete data;
        return false;
    }
    // The clipboard owns the data from here, also when it refuses it.
    const bool set = wxTheClipboard->SetData(data);
    wxTheClipboard->Flush();
    return set;
}

} // namespace platform
