#pragma once
// The arithmetic of the drawing-area dialog: the printable page scaled into
// a preview frame, the largest area the drawing may take on it, the eight
// handles of the area being edited, and the conversions between preview
// pixels and the device units the document stores.

#include "view/PrintLayout.h"

#include "platform/Rect.h"

#include <array>
#include <cstdint>

namespace view {

class DrawingAreaGeometry {
public:
    // What the mouse holds: a handle, the whole area, or nothing.
    enum DragState {
        kNone = 0,
        kTopLeft,
        kTop,
        kTopRight,
        kRight,
        kBottomRight,
        kBottom,
        kBottomLeft,
        kLeft,
        kMove,
    };
    // A handle is hit within this box around its point (preview pixels).
    static constexpr int32_t kHandleBox = 10;
    // The area never gets narrower or lower than this (preview pixels).
    static constexpr int32_t kMinimumSize = 10;

    // The page of `metrics` scaled by a whole factor into `frame` and
    // centred there.
    DrawingAreaGeometry(const PageMetrics& metrics, const platform::Rect& frame);

    const platform::Rect& Page() const { return m_page; }
    // The page less the margin, the footer band and a further 10 mm.
    const platform::Rect& LargestArea() const { return m_largest; }
    // The page less the 20 mm margin, and that less the footer band.
    const platform::Rect& Margin() const { return m_margin; }
    const platform::Rect& Body() const { return m_body; }
    // Height of one footer row (preview pixels).
    int32_t FooterRow() const { return m_footerRow; }
    int32_t Factor() const { return m_factor; }
    double MillimetreX() const { return m_millimetreX; }
    int32_t PageWidth() const { return m_page.Width(); }

    // A stored area (device units from the printable area's corner) in
    // preview pixels, and back.
    platform::Rect ToPreview(const platform::Rect& device) const;
    platform::Rect ToDevice(const platform::Rect& preview) const;

    // The handle or area under `p`, the handles first in their order.
    static DragState HitTest(const platform::Rect& area, platform::Point p);
    // The area after dragging handle `state` to `p`: each edge limited by
    // `limit` and kept kMinimumSize from the opposite edge.
    static platform::Rect DragHandle(const platform::Rect& area, DragState state, platform::Point p,
                                     const platform::Rect& limit);
    // The area moved to have its top left corner at `topLeft`, then pushed
    // back inside `limit` (left, top, right, bottom in that order) keeping
    // its size.
    static platform::Rect MoveArea(const platform::Rect& area, platform::Point topLeft, const platform::Rect& limit);
    // The eight handle points in hit-test order.
    static std::array<platform::Point, 8> HandlePoints(const platform::Rect& area);

private:
    platform::Rect m_page;
    platform::Rect m_margin;
    platform::Rect m_body;
    platform::Rect m_largest;
    int32_t m_factor = 1;
    int32_t m_footerRow = 0;
    double m_millimetreX = 0;
    double m_millimetreY = 0;
};

} // namespace view
