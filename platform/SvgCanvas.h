#pragma once
// A canvas that writes an SVG document: the clipboard picture of the
// drawing, and test output that can be read back with an XML parser.
//
// One canvas pixel is one SVG user unit (a CSS pixel at 96 dpi). Outlines run
// through the pixel centres, so a 1-pixel line on integer coordinates covers
// exactly the pixels a screen draws. The picture frame is taken from what was
// drawn, as a metafile's is: the viewBox is the box around everything drawn,
// 1 x 1 at the origin when nothing was. Text is placed with the baseline and
// anchor of its alignment and measured with the font model of
// ModelFontMetrics.h (for the frame and opaque backgrounds only).

#include "platform/Canvas.h"

#include <string>

namespace platform {

class SvgCanvas final : public Canvas {
public:
    SvgCanvas() = default;

    // The complete document (UTF-8) with what was drawn so far.
    std::string Document() const;
    // A fixed picture frame in place of the box around what was drawn:
    // drawings that pass it are cut off. An empty frame restores the box.
    void SetFrame(const Rect& frame) { m_frame = frame; }

    int32_t LogPixelsX() const override { return 96; }
    int32_t LogPixelsY() const override { return 96; }

protected:
    void DoLine(Point from, Point to) override;
    void DoPolyline(std::span<const Point> points) override;
    void DoArc(const Rect& box, Point start, Point end) override;
    void DoRectangle(const Rect& rect) override;
    void DoEllipse(const Rect& rect) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoFillRect(const Rect& rect, Color color) override;
    void DoFocusRect(const Rect& rect) override;
    void DoText(const TextRun& run) override;
    TextMetrics DoMeasureText(std::string_view text) override;

private:
    std::string StrokeAttributes() const;
    std::string FillAttributes() const;
    std::string PointList(std::span<const Point> points);
    // Widens the frame by a box, grown by half the pen width for outlines.
    void Include(double left, double top, double right, double bottom, bool stroked);

    std::string m_body;
    int m_clipCount = 0;
    bool m_empty = true;
    Rect m_frame;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};

} // namespace platform
