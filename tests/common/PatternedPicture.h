#pragma once
// A memory bitmap to draw on over a background in which no two neighbouring
// pixels are alike, so that a drawing off by one pixel, or with stray or
// missing background, shows when two pictures are compared.

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <optional>

class PatternedPicture {
public:
    PatternedPicture(int width, int height) : m_bitmap(Background(width, height)), m_dc(m_bitmap) {}
    wxMemoryDC& Dc() { return m_dc; }
    // What was drawn; the picture takes no more drawing after this.
    wxImage Image()
    {
        m_dc.SelectObject(wxNullBitmap);
        return m_bitmap.ConvertToImage();
    }

private:
    static wxImage Background(int width, int height)
    {
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetRGB(x, y, static_cast<unsigned char>(x * 37 + y * 11),
                             static_cast<unsigned char>(x * 5 + y * 23), static_cast<unsigned char>((x ^ y) * 13));
        return image;
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

// The first pixel (in rows from the top) where the pictures differ, or none.
inline std::optional<wxPoint> FirstDifference(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return wxPoint(-1, -1);
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                return wxPoint(x, y);
    return std::nullopt;
}
