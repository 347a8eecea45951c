/*
 * Measures the document's objects once, in the constructor. From them it derives a pixel frame at
 * the document's zoom, and a bitmap size and scale capped at kMaxBitmapSide. Svg and DrawBitmap
 * then redraw the live objects: the first at the zoom inside the frame, the second at the capped
 * scale, shifted by the corner of the bounds.
 */
#include "view/BlueprintPicture.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/Canvas.h"
#include "platform/NumberFormat.h"
#include "platform/SvgCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Floor(double value) { return platform::SaturatingToInt(std::floor(value)); }
int32_t Ceil(double value) { return platform::SaturatingToInt(std::ceil(value)); }

} // namespace

BlueprintPicture::BlueprintPicture(const CBrenvikCADDoc& doc) : m_doc(doc)
{
    for (const auto& object : doc.Objects())
        m_bounds = platform::UnionRect(m_bounds, object->GetBoundingRect());
    const double zoom = doc.m_dZoom;
    // Floor and ceil widen the frame to whole pixels, so it covers fractional edges.
    m_frame = {Floor(m_bounds.left * zoom), Floor(m_bounds.top * zoom), Ceil(m_bounds.right * zoom),
               Ceil(m_bounds.bottom * zoom)};
    if (m_frame.IsEmpty()) {
        m_frame = {};
        return;
    }
    // From the unsaturated sizes, so that a huge drawing still fits.
    const double width = m_bounds.Width() * zoom, height = m_bounds.Height() * zoom;
    // For 20000 x 5000 units at zoom 1, shrink is 8192 / 20000 = 0.4096, which gives a bitmap of
    // 8192 x 2048.
    const double shrink = std::min({1.0, kMaxBitmapSide / width, kMaxBitmapSide / height});
    m_bitmapScale = zoom * shrink;
    m_bitmapSize = {std::clamp(Ceil(width * shrink), 1, kMaxBitmapSide),
                    std::clamp(Ceil(height * shrink), 1, kMaxBitmapSide)};
}

std::string BlueprintPicture::Svg() const
{
    platform::SvgCanvas canvas;
    canvas.SetFrame(m_frame);
    for (const auto& object : m_doc.Objects())
        object->Draw(canvas, m_doc.m_dZoom);
    return canvas.Document();
}

void BlueprintPicture::DrawBitmap(platform::Canvas& canvas) const
{
    canvas.FillSolidRect({0, 0, m_bitmapSize.cx, m_bitmapSize.cy}, platform::Rgb(255, 255, 255));
    const platform::Point corner{m_bounds.left, m_bounds.top};
    for (const auto& object : m_doc.Objects())
        object->Draw(canvas, m_bitmapScale, &corner);
}
