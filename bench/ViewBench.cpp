// One full paint of the drawing view for a demo drawing of 2,000 placed
// objects (rows of PE pipes and couplings with their info boxes, numbers,
// connection markers, a text and a dimension per row): into a recording
// canvas, which measures the paint walk itself, and into a memory bitmap
// through wx, which is what the screen costs: the first paint, a later one
// with the texts measured, the replay of its primitives (the floor), and a
// drag frame that repaints two ghost rectangles. The wx case needs a display
// (run under xvfb-run); without one only the recording case runs.
#include "WxStart.h"

#include "tests/common/DemoDrawing.h"

#include "view/Renderer.h"
#include "view/ViewState.h"

#include "platform/RecordingCanvas.h"
#include "platform/wx/WxCanvas.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kObjects = 2000;
constexpr platform::Size kClient{1600, 1000};
const ViewCoords kCoords{0.3, 0, 0};

CBrenvikCADDoc& Drawing()
{
    static std::unique_ptr<CBrenvikCADDoc> doc;
    if (!doc) {
        doc = std::make_unique<CBrenvikCADDoc>();
        demo_drawing::BuildRows(*doc, kObjects);
    }
    return *doc;
}

void BM_PaintIntoRecordingCanvas(benchmark::State& state)
{
    CBrenvikCADDoc& doc = Drawing();
    ViewState view;
    for (auto _ : state) {
        platform::RecordingCanvas canvas;
        Renderer::Paint(doc, view, kCoords, canvas, kClient);
        benchmark::DoNotOptimize(canvas.Records().size());
    }
    state.counters["objects"] = static_cast<double>(doc.Objects().size());
}

void BM_PaintIntoMemoryBitmap(benchmark::State& state)
{
    CBrenvikCADDoc& doc = Drawing();
    ViewState view;
    wxBitmap bitmap(kClient.cx, kClient.cy, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        platform::WxCanvas canvas(dc);
        Renderer::Paint(doc, view, kCoords, canvas, kClient);
    }
    state.counters["objects"] = static_cast<double>(doc.Objects().size());
}

// The drawing as the view paints it again and again: text measurements
// kept from the paints before.
void BM_FullPaintMemoryBitmap(benchmark::State& state)
{
    CBrenvikCADDoc& doc = Drawing();
    ViewState view;
    wxBitmap bitmap(kClient.cx, kClient.cy, 24);
    wxMemoryDC dc(bitmap);
    platform::TextMeasureCache measures;
    for (auto _ : state) {
        platform::WxCanvas canvas(dc);
        canvas.SetMeasureCache(&measures);
        Renderer::Paint(doc, view, kCoords, canvas, kClient);
    }
}

// The floor of that picture: its recorded primitives replayed onto the same
// memory DC, with nothing to decide or measure.
void Replay(const std::vector<platform::RecordingCanvas::Record>& records, platform::Canvas& canvas)
{
    using Op = platform::RecordingCanvas::Op;
    for (const auto& r : records) {
        canvas.SelectPen(r.state.pen);
        canvas.SelectBrush(r.state.brush);
        canvas.SelectFont(r.state.font);
        canvas.SetTextColor(r.state.textColor);
        canvas.SetBkColor(r.state.bkColor);
        canvas.SetBkMode(r.state.bkMode);
        switch (r.op) {
        case Op::Line:
            canvas.MoveTo(r.points[0].x, r.points[0].y);
            canvas.LineTo(r.points[1].x, r.points[1].y);
            break;
        case Op::Polyline: canvas.Polyline(r.points); break;
        case Op::Arc: canvas.Arc(r.rect, r.points[0], r.points[1]); break;
        case Op::Rectangle: canvas.Rectangle(r.rect); break;
        case Op::Ellipse: canvas.Ellipse(r.rect); break;
        case Op::Polygon: canvas.Polygon(r.points); break;
        case Op::FillRect: canvas.FillRect(r.rect, platform::SolidBrush(r.color)); break;
        case Op::FrameRect: canvas.FrameRect(r.rect, platform::SolidBrush(r.color)); break;
        case Op::FocusRect: canvas.DrawFocusRect(r.rect); break;
        case Op::Text:
            canvas.SetTextAlign(r.text.align);
            canvas.TextOut(r.text.reference.x, r.text.reference.y, r.text.text);
            break;
        }
    }
}

void BM_ReplayPrimitivesMemoryBitmap(benchmark::State& state)
{
    CBrenvikCADDoc& doc = Drawing();
    ViewState view;
    platform::RecordingCanvas recording;
    Renderer::Paint(doc, view, kCoords, recording, kClient);
    wxBitmap bitmap(kClient.cx, kClient.cy, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        platform::WxCanvas canvas(dc);
        Replay(recording.Records(), canvas);
    }
    state.counters["primitives"] = static_cast<double>(recording.Records().size());
}

// One frame of a drag: the old and the new ghost rectangle are repainted.
void BM_DragFrameMemoryBitmap(benchmark::State& state)
{
    CBrenvikCADDoc& doc = Drawing();
    ViewState view;
    wxBitmap bitmap(kClient.cx, kClient.cy, 24);
    wxMemoryDC dc(bitmap);
    platform::TextMeasureCache measures;
    const std::vector<platform::Rect> ghosts = {{700, 400, 1000, 520}, {712, 406, 1012, 526}};
    {
        platform::WxCanvas canvas(dc);  // the paint before the drag
        canvas.SetMeasureCache(&measures);
        Renderer::Paint(doc, view, kCoords, canvas, kClient);
    }
    for (auto _ : state) {
        platform::WxCanvas canvas(dc);
        canvas.SetMeasureCache(&measures);
        canvas.SetUpdateRegion(ghosts);
        Renderer::Paint(doc, view, kCoords, canvas, kClient);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!LoadLibraryDatabaseFrom(DEMO_CATALOGUE)) {
        std::fprintf(stderr, "the demo catalogue %s cannot be read\n", DEMO_CATALOGUE);
        return 1;
    }
    benchmark::RegisterBenchmark("BM_PaintIntoRecordingCanvas", BM_PaintIntoRecordingCanvas)
        ->Unit(benchmark::kMillisecond);
    const bool display = bench_wx::Start(argc, argv);
    if (display) {
        benchmark::RegisterBenchmark("BM_PaintIntoMemoryBitmap", BM_PaintIntoMemoryBitmap)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FullPaintMemoryBitmap", BM_FullPaintMemoryBitmap)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ReplayPrimitivesMemoryBitmap", BM_ReplayPrimitivesMemoryBitmap)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_DragFrameMemoryBitmap", BM_DragFrameMemoryBitmap)
            ->Unit(benchmark::kMillisecond);
    } else
        std::fprintf(stderr, "no display: the wx paint is not measured\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (display)
        wxEntryCleanup();
    FreeLibraryDatabase();
    return 0;
}
