#pragma once
// A canvas that draws nothing and remembers every primitive, in order, with
// the attributes in effect, so tests can check what a drawing routine did
// down to the pixel coordinates. Text is measured with the font model of
// ModelFontMetrics.h.

#include "platform/Canvas.h"

#include <vector>

namespace platform {

class RecordingCanvas final : public Canvas {
public:
    enum class Op { Line, Polyline, Arc, Rectangle, Ellipse, Polygon, FillRect, FrameRect, FocusRect, Text };

    struct Record {
        Op op;
        // Line: from, to; Polyline and Polygon: the vertices; Arc: start, end.
        std::vector<Point> points;
        // Arc, Rectangle, Ellipse: the box; FillRect, FrameRect, FocusRect:
        // the rectangle (normalised, never empty).
        Rect rect{};
        // FillRect, FrameRect: the colour.
        Color color{};
        // Text: the laid-out line.
        TextRun text{};
        // Pen, brush, font, colours and modes when the primitive was drawn.
        CanvasState state{};
    };

    // `logPixels`: the resolution the canvas reports on both axes.
    explicit RecordingCanvas(int32_t logPixels = 96) : m_logPixels(logPixels) {}

    const std::vector<Record>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }

    int32_t LogPixelsX() const override { return m_logPixels; }
    int32_t LogPixelsY() const override { return m_logPixels; }

protected:
    void DoLine(Point from, Point to) override;
    void DoPolyline(std::span<const Point> points) override;
    void DoArc(const Rect& box, Point start, Point end) override;
    void DoRectangle(const Rect& rect) override;
    void DoEllipse(const Rect& rect) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoFillRect(const Rect& rect, Color color) override;
    void DoFrameRect(const Rect& rect, Color color) override;
    void DoFocusRect(const Rect& rect) override;
    void DoText(const TextRun& run) override;
    TextMetrics DoMeasureText(std::string_view text) override;

private:
    Record& Add(Op op);

    int32_t m_logPixels;
    std::vector<Record> m_records;
};

} // namespace platform
