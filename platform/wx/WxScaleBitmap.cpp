/*
 * Converts the bitmap into a bottom-up BGR PixelBuffer24, lets platform::ScaleBuffer24 scale it,
 * and copies the result back into a top-down RGB wxImage, so the shared routine does all the
 * scaling.
 */
#include "WxScaleBitmap.h"

#include "platform/ScaleBitmap.h"

#include <wx/image.h>

using platform::PixelBuffer24;

wxBitmap ScaleBitmap(const wxBitmap& source, uint16_t newWidth, uint16_t newHeight)
{
    // The buffer's sizes are 16-bit, so a source wider or taller than 65535 pixels is turned away
    // here before the casts below could wrap its size.
    if (!source.IsOk() || source.GetWidth() > UINT16_MAX || source.GetHeight() > UINT16_MAX)
        return wxNullBitmap;
    const wxImage image = source.ConvertToImage();
    PixelBuffer24 buffer(static_cast<uint16_t>(image.GetWidth()), static_cast<uint16_t>(image.GetHeight()));
    // wxImage rows run top-down in RGB; the buffer's bottom-up in BGR.
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < image.GetHeight(); ++y) {
        // For a 3-row image, image row y = 0 (the top) goes to buffer row 2 and the bottom row to
        // buffer row 0.
        uint8_t* row = buffer.Row(static_cast<std::size_t>(image.GetHeight() - 1 - y));
        for (int x = 0; x < image.GetWidth(); ++x, rgb += 3) {
            row[x * 3] = rgb[2];
            row[x * 3 + 1] = rgb[1];
            row[x * 3 + 2] = rgb[0];
        }
    }

    const std::optional<PixelBuffer24> scaled = platform::ScaleBuffer24(buffer, newWidth, newHeight);
    if (!scaled)
        return wxNullBitmap;
    wxImage result(newWidth, newHeight, false);
    unsigned char* out = result.GetData();
    for (int y = 0; y < newHeight; ++y) {
        const uint8_t* row = scaled->Row(static_cast<std::size_t>(newHeight - 1 - y));
        for (int x = 0; x < newWidth; ++x, out += 3) {
            out[0] = row[x * 3 + 2];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3];
        }
    }
    return wxBitmap(result, 24);
}
