// Editing a big drawing as the program does, at 2,000 and 20,000 placed
// objects (the Wasserleitung sample copied on a grid), opened, then shown at
// zoom 0.3 around the middle copy's hydrant, the way a planner works on one
// street:
//  - BM_MoveObject: the hydrant dragged 600 units away from its valve and,
//    the next time, back onto it: the press (selection, hints 4 and 1), the
//    drag's ten frames (ghost and its repaint), the drop (edit cycle,
//    derivation, hints 3 and 1, snapshot) with both list panes refilled on
//    every hint that refills them, and the repaint of what the drop
//    invalidated. It should cost at most 12 times as much at 20,000 as at
//    2,000; the counters give the share of each part (thread CPU, ms):
//    press and drop without the lists, lists (every refill), the frames
//    and the repaint after the drop.
//    bytes_per_edit is the memory the drawing holds more after each move
//    (the move's undo step; at most 1 MB at 20,000 objects).
//  - BM_DragFrame: one frame of that drag: the pointer moves, the ghost
//    follows (with its snap) and the invalidated area is repainted. It
//    should stay within 16 ms at 20,000 objects.
//  - BM_UndoRedo: the hydrant moved away, then undone and redone in turn,
//    each with the repaint it brings. The counters give the undo and the
//    redo (with the lists they refill) and the two repaints (thread CPU,
//    ms).
// The paints go into a memory bitmap (a recording canvas without a display).
//
//   xvfb-run -a bench/bench_edit
#include "ProgramBench.h"
#include "tests/common/SampleGrid.h"
#include "tests/common/DrawingBuilder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

using bench_program::CpuNow;
using bench_program::HeadlessView;

using bench_program::kClient;
using bench_program::ViewPainter;

constexpr double kWorkingZoom = 0.3;
constexpr int32_t kHydrant = 304;
constexpr double kMoveDistance = 600;  // drawing units, away from the valve
constexpr int kDragFrames = 10;

// A grid drawing opened in a view and painted, with the view on the middle
// copy's hydrant at the working zoom.
struct EditedDrawing {
    explicit EditedDrawing(int objects)
    {
        // The view sees the drawing opened and pasted, as in the program:
        // the drawing and its undo steps start at the view's origin.
        view = std::make_unique<HeadlessView>(doc, kClient);
        sample_grid::Build(doc, SAMPLE_DRAWING, objects);
        view->Controller().OnInitialUpdate();
        FindHydrant();
        const platform::Rect box = hydrant->GetBoundingRect();
        doc.SetCenterPoint({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        doc.SetZoom(kWorkingZoom);
        // One move away and back: the first edit's working memory (the
        // derivation's, the lists') is grown once, and is no edit's cost.
        doc.MoveObjects({{hydrant, kMoveDistance, 0, 0}});
        doc.MoveObjects({{hydrant, -kMoveDistance, 0, 0}});
        DropOldSnapshots();
        painter.PaintInvalidated(*view);
        view->Panes().TakeCpuNanoseconds();
    }

    // The middle copy's hydrant; found again after an undo or redo, which
    // may replace it.
    void FindHydrant()
    {
        const auto hydrants = std::count_if(doc.Objects().begin(), doc.Objects().end(),
                                            [](const auto& object) { return object->m_nArticleId == kHydrant; });
        std::ptrdiff_t wanted = hydrants / 2;
        for (const auto& object : doc.Objects()) {
            if (object->m_nArticleId == kHydrant && wanted-- == 0)
                hydrant = object.get();
        }
    }

    // The hydrant's middle in client pixels.
    platform::Point HydrantInClient() const
    {
        const platform::Rect box = hydrant->GetBoundingRect();
        return view->Controller().Coords().Painted((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
    }

    // The benchmark's many moves must not pile up copies of the whole drawing.
    void DropOldSnapshots() { DrawingBuilder::KeepCurrentSnapshotOnly(doc); }

    CBrenvikCADDoc doc;
    std::unique_ptr<HeadlessView> view;
    ViewPainter painter;
    CCadObject* hydrant = nullptr;
};

// Kept for all benchmarks of a size; freed before wx ends.
std::map<int, std::unique_ptr<EditedDrawing>> g_drawings;

EditedDrawing& Drawing(int objects)
{
    auto& drawing = g_drawings[objects];
    if (!drawing)
        drawing = std::make_unique<EditedDrawing>(objects);
    return *drawing;
}

// The bytes the program holds on the heap, as malloc counts them.
double HeapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

platform::Point Between(platform::Point from, platform::Point to, int step, int steps)
{
    return {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
}

void BM_MoveObject(benchmark::State& state)
{
    EditedDrawing& drawing = Drawing(static_cast<int>(state.range(0)));
    ViewController& controller = drawing.view->Controller();
    const int pixels = static_cast<int>(kMoveDistance * kWorkingZoom);
    std::map<std::string, double> steps;  // ms summed over the iterations
    const auto add = [&steps](const char* step, int64_t nanoseconds) { steps[step] += nanoseconds / 1e6; };
    double heldBytes = 0;
    bool away = true;
    for (auto _ : state) {
        state.PauseTiming();
        const double heapBefore = HeapBytes();
        state.ResumeTiming();
        const platform::Point start = drawing.HydrantInClient();
        const platform::Point target{start.x + (away ? pixels : -pixels), start.y};
        const int64_t begin = CpuNow();
        controller.OnLeftDown(start, false, false);
        controller.OnTimer(kDragDelayTimer);
        drawing.painter.PaintInvalidated(*drawing.view);
        const int64_t pressed = CpuNow();
        for (int step = 1; step <= kDragFrames; ++step) {
            controller.OnMouseMove(Between(start, target, step, kDragFrames));
            drawing.painter.PaintInvalidated(*drawing.view);
        }
        const int64_t dragged = CpuNow();
        controller.OnLeftUp(target);
        const int64_t dropped = CpuNow();
        drawing.painter.PaintInvalidated(*drawing.view);
        const int64_t repainted = CpuNow();
        // The list refills ran in the press and the drop.
        const int64_t lists = drawing.view->Panes().TakeCpuNanoseconds();
        add("press_and_drop", (pressed - begin) + (dropped - dragged) - lists);
        add("lists", lists);
        add("frames", dragged - pressed);
        add("repaint", repainted - dropped);
        away = !away;

        state.PauseTiming();
        heldBytes += HeapBytes() - heapBefore;
        drawing.DropOldSnapshots();
        state.ResumeTiming();
    }
    for (const auto& [step, ms] : steps)
        state.counters[step + "_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_edit"] = benchmark::Counter(heldBytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MoveObject)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The drag is held between two points 30 pixels apart; each frame moves to
// the other one.
void BM_DragFrame(benchmark::State& state)
{
    EditedDrawing& drawing = Drawing(static_cast<int>(state.range(0)));
    ViewController& controller = drawing.view->Controller();
    const platform::Point start = drawing.HydrantInClient();
    controller.OnLeftDown(start, false, false);
    controller.OnTimer(kDragDelayTimer);
    drawing.painter.PaintInvalidated(*drawing.view);
    const platform::Point ends[] = {{start.x + 60, start.y + 40}, {start.x + 90, start.y + 40}};
    int frame = 0;
    for (auto _ : state) {
        controller.OnMouseMove(ends[frame++ % 2]);
        drawing.painter.PaintInvalidated(*drawing.view);
    }
    controller.EndDrag();
    drawing.painter.PaintInvalidated(*drawing.view);
    drawing.view->Panes().TakeCpuNanoseconds();
}
BENCHMARK(BM_DragFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_UndoRedo(benchmark::State& state)
{
    EditedDrawing& drawing = Drawing(static_cast<int>(state.range(0)));
    CBrenvikCADDoc& doc = drawing.doc;
    doc.MoveObjects({{drawing.hydrant, kMoveDistance, 0, 0}});
    drawing.painter.PaintInvalidated(*drawing.view);
    std::map<std::string, double> steps;  // ms summed over the iterations
    const auto add = [&steps](const char* step, int64_t nanoseconds) { steps[step] += nanoseconds / 1e6; };
    for (auto _ : state) {
        const int64_t begin = CpuNow();
        doc.OnEditUndo();
        const int64_t undone = CpuNow();
        drawing.painter.PaintInvalidated(*drawing.view);
        const int64_t undonePainted = CpuNow();
        doc.OnEditRedo();
        const int64_t redone = CpuNow();
        drawing.painter.PaintInvalidated(*drawing.view);
        const int64_t redonePainted = CpuNow();
        add("undo", undone - begin);
        add("redo", redone - undonePainted);
        add("repaint", (undonePainted - undone) + (redonePainted - redone));
    }
    for (const auto& [step, ms] : steps)
        state.counters[step + "_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    drawing.view->Panes().TakeCpuNanoseconds();
    drawing.FindHydrant();
}
BENCHMARK(BM_UndoRedo)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    return bench_program::RunBenchmarks(argc, argv, [] { g_drawings.clear(); });
}
