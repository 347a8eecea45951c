#pragma once
// The catalogue pane's picture of a library object's symbol, which the
// library object keeps (catalog/ only knows it by name).

#include <wx/bitmap.h>

struct PreviewImage {
    wxBitmap bitmap;
};
