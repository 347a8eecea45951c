#pragma once
// An off-screen surface that is copied onto its target when it goes out of
// scope, so a drawing appears at once without flicker. An area with no
// pixels (a minimised dialog) gets no surface and copies nothing.


#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class ccMemoryDC : public wxMemoryDC {
public:
    // `rect` (optional): source and destination both at its corner, its size;
    // without one, from (0, 0) to (0, 0), width x height.
    ccMemoryDC(wxDC& target, int width, int height, const wxRect* rect = nullptr);
    ~ccMemoryDC() override;
    ccMemoryDC(const ccMemoryDC&) = delete;
    ccMemoryDC& operator=(const ccMemoryDC&) = delete;

    bool HasSurface() const { return m_bitmap.IsOk(); }

private:
    wxDC& m_target;
    wxBitmap m_bitmap;
    wxRect m_copy;
};
