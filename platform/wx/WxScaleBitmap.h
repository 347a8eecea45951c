#pragma once
// ScaleBitmap on wx bitmaps; the scaling itself is platform/ScaleBitmap.h.

#include <cstdint>
#include <wx/bitmap.h>

// A new bitmap of the new size (24-bit, no alpha), the source unchanged; an
// invalid bitmap (wxNullBitmap) when one axis would grow while the other
// shrinks, or for a zero or too large (over 65535) size.
wxBitmap ScaleBitmap(const wxBitmap& source, uint16_t newWidth, uint16_t newHeight);
