#pragma once
// A scrollable window that shows a picture, hatched except for a crop
// rectangle that the user moves (inside it) and resizes (on the 5-pixel
// ring around it) with the mouse. The rules are static and pure, so they
// are tested without a display.

#include "platform/Rect.h"

#include <wx/bitmap.h>
#include <wx/window.h>

class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxScrollWinEvent;

class CBitmapCropCtrl : public wxWindow {
public:
    static constexpr int kControlId = 6593;
    static constexpr int kPlaceholderId = 1019;

    // What a point grabs: nothing, an edge, or the whole rectangle.
    enum DragMode { None = 0, LeftEdge = 1, TopEdge = 2, RightEdge = 3, BottomEdge = 4, Move = 5 };
    enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

    // `crop` (picture pixels) is cut to the picture.
    CBitmapCropCtrl(const wxBitmap& picture, const platform::Rect& crop);

    // Creates the window over the parent's control kPlaceholderId and hides
    // that; false when there is none.
    bool CreateFromPlaceholder(wxWindow* parent);

    const platform::Rect& Crop() const { return m_crop; }

    // --- rules ------------------------------------------------------------------
    // The drag mode a client point grabs, with the scroll position added.
    static DragMode HitTest(platform::Point client, const platform::Rect& crop, platform::Point scroll);
    // The crop rectangle after a drag by (dx, dy) from `start`, on a
    // picture of `picture` size. An edge never passes the opposite edge (one
    // pixel stays) nor the picture's border; a move stops at the borders.
    static platform::Rect ApplyDrag(DragMode mode, const platform::Rect& start, int dx, int dy, platform::Size picture);
    // The new position of a scroll bar whose visible part is `page` of
    // `range`; `thumb` is where the thumb was dragged. Never below 0 nor
    // past range - page.
    static int NewScrollPos(ScrollRequest request, int position, int page, int range, int thumb);
    // The part of `crop` on a picture of `picture` size: a rectangle moved
    // or dragged outside never reads outside the picture. Empty when they
    // share no pixel.
    static platform::Rect CropInside(const platform::Rect& crop, platform::Size picture);
    // Puts the crop of `picture` on the clipboard; false when there is
    // nothing to copy or the clipboard cannot be opened.
    static bool CopyToClipboard(const wxBitmap& picture, const platform::Rect& crop);

private:
    platform::Size PictureSize() const;
    platform::Point ScrollPosition() const;
    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxBitmap m_picture;
    platform::Rect m_crop;
    DragMode m_dragMode = None;
    platform::Point m_dragStart;
    platform::Rect m_dragStartRect;
};
