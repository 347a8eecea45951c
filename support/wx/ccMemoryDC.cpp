/*
 * The bitmap is selected into this memory DC on construction. The destructor blits it to the
 * target and then deselects it.
 */
#include "support/wx/ccMemoryDC.h"

ccMemoryDC::ccMemoryDC(wxDC& target, int width, int height, const wxRect* rect)
    : m_target(target), m_copy(rect ? *rect : wxRect(0, 0, width, height))
{
    if (width <= 0 || height <= 0)
        return;
    m_bitmap = wxBitmap(width, height, target);
    SelectObject(m_bitmap);
}

ccMemoryDC::~ccMemoryDC()
{
    if (!m_bitmap.IsOk())
        return;
    m_target.Blit(m_copy.GetPosition(), m_copy.GetSize(), this, m_copy.GetPosition());
    SelectObject(wxNullBitmap);
}
