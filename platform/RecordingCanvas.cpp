/*
 * Each Do override appends one Record through Add and fills only the fields its Op uses, so
 * Records() holds the primitives in drawing order. Measuring text records nothing and applies the
 * model metrics to the current font.
 */
#include "RecordingCanvas.h"

#include "platform/ModelFontMetrics.h"

namespace platform {

RecordingCanvas::Record& RecordingCanvas::Add(Op op)
{
    Record& record = m_records.emplace_back();
    record.op = op;
    // Copied at drawing time, so later attribute changes leave earlier records as they were.
    record.state = State();
    // The reference points into m_records and is valid only until the next Add, which may
    // reallocate, so each caller fills it at once.
    return record;
}

void RecordingCanvas::DoLine(Point from, Point to) { Add(Op::Line).points = {from, to}; }

void RecordingCanvas::DoPolyline(std::span<const Point> points)
{
    Add(Op::Polyline).points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoArc(const Rect& box, Point start, Point end)
{
    Record& record = Add(Op::Arc);
    record.rect = box;
    record.points = {start, end};
}

void RecordingCanvas::DoRectangle(const Rect& rect) { Add(Op::Rectangle).rect = rect; }

void RecordingCanvas::DoEllipse(const Rect& rect) { Add(Op::Ellipse).rect = rect; }

void RecordingCanvas::DoPolygon(std::span<const Point> points)
{
    Add(Op::Polygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoFillRect(const Rect& rect, Color color)
{
    Record& record = Add(Op::FillRect);
    record.rect = rect;
    record.color = color;
}

void RecordingCanvas::DoFrameRect(const Rect& rect, Color color)
{
    Record& record = Add(Op::FrameRect);
    record.rect = rect;
    record.color = color;
}

void RecordingCanvas::DoFocusRect(const Rect& rect) { Add(Op::FocusRect).rect = rect; }

void RecordingCanvas::DoText(const TextRun& run) { Add(Op::Text).text = run; }

TextMetrics RecordingCanvas::DoMeasureText(std::string_view text) { return MeasureModelText(State().font, text); }

} // namespace platform
