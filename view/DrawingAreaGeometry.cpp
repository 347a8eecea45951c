#include "view/DrawingAreaGeometry.h"

#include "platform/NumberFormat.h"

#include <algorithm>

using platform::Point;
using platform::Rect;
using platform::SaturatingToInt;

namespace view {

namespace {

// The footer's text height in device units, as the printed footer's 8 pt
// line at the print resolution.
constexpr int32_t kFooterLineUnits = 90;
constexpr int kFooterRows = 6;

// As the platform's point-in-rectangle test: right and bottom edges outside.
bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

DrawingAreaGeometry::DrawingAreaGeometry(const PageMetrics& metrics, const Rect& frame)
{
    const int32_t width = std::max(metrics.horzRes, 0);
    const int32_t height = std::max(metrics.vertRes, 0);
    // Whole device units per pixel, rounded up so the page fits inside the
    // frame; a frame of no size shows one unit per pixel rather than
    // dividing by zero.
    const auto unitsPerPixel = [](int32_t units, int32_t pixels) {
        return pixels > 0 ? (units + pixels - 1) / pixels : 1;
    };
    m_factor = std::max(width < height ? unitsPerPixel(height, frame.Height()) : unitsPerPixel(width, frame.Width()), 1);
    // Whole millimetres per preview pixel; a print system that reports no
    // size gives no margins.
    m_millimetreX = metrics.horzSize > 0 ? static_cast<double>(width / metrics.horzSize) / m_factor : 0.0;
    m_millimetreY = metrics.vertSize > 0 ? static_cast<double>(height / metrics.vertSize) / m_factor : 0.0;

    const int32_t pageWidth = width / m_factor;
    const int32_t pageHeight = height / m_factor;
    const int32_t left = frame.left + (frame.Width() - pageWidth) / 2;
    const int32_t top = frame.top + (frame.Height() - pageHeight) / 2;
    m_page = {left, top, left + pageWidth, top + pageHeight};

    const int32_t line = kFooterLineUnits / m_factor;
    m_footerRow = line + 2 * (line / 6);
    m_margin = m_page;
    m_margin.Inflate(SaturatingToInt(m_millimetreX * -20), SaturatingToInt(m_millimetreY * -20));
    m_body = m_margin;
    m_body.bottom -= kFooterRows * m_footerRow;
    m_largest = m_body;
    m_largest.Inflate(SaturatingToInt(m_millimetreX * -10), SaturatingToInt(m_millimetreY * -10));
}

Rect DrawingAreaGeometry::ToPreview(const Rect& device) const
{
    return {device.left / m_factor + m_page.left, device.top / m_factor + m_page.top,
            device.right / m_factor + m_page.left, device.bottom / m_factor + m_page.top};
}

Rect DrawingAreaGeometry::ToDevice(const Rect& preview) const
{
    const auto scaled = [this](int32_t pixels, int32_t origin) {
        return SaturatingToInt(static_cast<double>(pixels - origin) * m_factor);
    };
    return {scaled(preview.left, m_page.left), scaled(preview.top, m_page.top), scaled(preview.right, m_page.left),
            scaled(preview.bottom, m_page.top)};
}

std::array<Point, 8> DrawingAreaGeometry::HandlePoints(const Rect& area)
{
    const int32_t middleX = area.left + (area.right - area.left) / 2;
    const int32_t middleY = area.top + (area.bottom - area.top) / 2;
    return {{{area.left, area.top},
             {middleX, area.top},
             {area.right, area.top},
             {area.right, middleY},
             {area.right, area.bottom},
             {middleX, area.bottom},
             {area.left, area.bottom},
             {area.left, middleY}}};
}

DrawingAreaGeometry::DragState DrawingAreaGeometry::HitTest(const Rect& area, Point p)
{
    const auto handles = HandlePoints(area);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        Rect box{handles[i].x, handles[i].y, handles[i].x, handles[i].y};
        box.Inflate(kHandleBox / 2, kHandleBox / 2);
        if (Contains(box, p))
            return static_cast<DragState>(i + 1);
    }
    return Contains(area, p) ? kMove : kNone;
}

Rect DrawingAreaGeometry::DragHandle(const Rect& area, DragState state, Point p, const Rect& limit)
{
    Rect r = area;
    const bool left = state == kTopLeft || state == kBottomLeft || state == kLeft;
    const bool right = state == kTopRight || state == kRight || state == kBottomRight;
    const bool top = state == kTopLeft || state == kTop || state == kTopRight;
    const bool bottom = state == kBottomRight || state == kBottom || state == kBottomLeft;
    // Each edge stops at the limit and short of the opposite edge, so the
    // area can neither leave the page nor turn inside out.
    if (left)
        r.left = std::min(std::max(limit.left, p.x), r.right - kMinimumSize);
    if (right)
        r.right = std::max(std::min(limit.right, p.x), r.left + kMinimumSize);
    if (top)
        r.top = std::min(std::max(limit.top, p.y), r.bottom - kMinimumSize);
    if (bottom)
        r.bottom = std::max(std::min(limit.bottom, p.y), r.top + kMinimumSize);
    return r;
}

Rect DrawingAreaGeometry::MoveArea(const Rect& area, Point topLeft, const Rect& limit)
{
    Rect r = area;
    r.Offset(topLeft.x - area.left, topLeft.y - area.top);
    if (r.left < limit.left)
        r.Offset(limit.left - r.left, 0);
    if (r.top < limit.top)
        r.Offset(0, limit.top - r.top);
    if (r.right > limit.right)
        r.Offset(limit.right - r.right, 0);
    if (r.bottom > limit.bottom)
        r.Offset(0, limit.bottom - r.bottom);
    return r;
}

} // namespace view
