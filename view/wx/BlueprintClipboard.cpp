/*
 * Draws the picture into a 24-bit bitmap, then hands that bitmap and the SVG text to the clipboard
 * together.
 */
#include "view/wx/BlueprintClipboard.h"

#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxClipboard.h"
#include "view/BlueprintPicture.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

bool CopyBlueprintToClipboard(const BlueprintPicture& picture)
{
    const platform::Size size = picture.BitmapSize();
    wxBitmap bitmap(size.cx, size.cy, 24);
    if (!bitmap.IsOk())
        return false;
    {
        // Scoped so the DC is destroyed, and lets go of the bitmap, before the clipboard takes it.
        wxMemoryDC dc(bitmap);
        platform::WxCanvas canvas(dc);
        picture.DrawBitmap(canvas);
    }
    return platform::WxClipboard::PutPicture(picture.Svg(), bitmap);
}
