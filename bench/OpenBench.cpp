// Opening a drawing as the program does, at 2,000 and 20,000 placed objects
// (the Wasserleitung sample copied on a grid): the file read with the
// catalogue comparison, hint 3, the derivation, hint 1, the fit (hint 2),
// the undo snapshot, the view's first update (hint 0) with both list panes
// refilled from the drawing each time, and the first full paint into a
// memory bitmap (a recording canvas without a display). The time should
// grow about linearly with the drawing: t(20,000) / t(2,000) at most 12.
//
// The counters give each step's thread CPU time per open (ms), told apart by
// listeners that stamp the time just before and just after the view handles
// each hint: read, derive, fit (with its hint), snapshot, lists (every
// refill of both panes), hints (the rest of the view's hint handling) and
// paint.
//
//   xvfb-run -a bench/bench_open
// BM_Repaint repaints the opened drawing, seen whole (where its info boxes
// and number discs pile up) and close up at zoom 0.3 around its middle
// (where they lie apart), with the covered items left out (skip) and with
// them painted (paint), as the view repaints: text measurements kept from
// the paints before. Close up the difference is what finding the covered
// items costs.
//
// With --save_drawings=<folder> it only writes the two drawings there
// ("Grid2000.bv2", "Grid20000.bv2"), for measuring the program itself.
#include "ProgramBench.h"
#include "tests/common/SampleGrid.h"

#include "document/DocumentHints.h"
#include "platform/NumberFormat.h"
#include "view/Renderer.h"
#include "view/ViewState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

using bench_program::CpuNow;
using bench_program::HeadlessView;
using bench_program::kClient;

std::string DrawingName(int objects) { return "Grid" + std::to_string(objects) + ".bv2"; }

// Writes the grid drawing of `objects` pieces into `folder`.
void SaveDrawing(const std::string& folder, int objects)
{
    CBrenvikCADDoc doc;
    sample_grid::Build(doc, SAMPLE_DRAWING, objects);
    if (!doc.OnSaveDocument(folder + "/" + DrawingName(objects)))
        throw std::runtime_error("cannot save the drawing into " + folder);
}

// Where the benchmark keeps its drawings; removed at the end.
const std::string& TemporaryFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brenvik-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

// The drawings, saved once per process.
const std::string& DrawingFile(int objects)
{
    static std::map<int, std::string> files;
    auto [file, added] = files.try_emplace(objects, TemporaryFolder() + "/" + DrawingName(objects));
    if (added)
        SaveDrawing(TemporaryFolder(), objects);
    return file->second;
}

// Stamps the thread CPU time whenever a hint reaches it.
class HintStamps final : public platform::DocumentListener {
public:
    void OnUpdate(platform::DocumentListener*, int32_t hint) override { m_stamps[hint] = CpuNow(); }
    int64_t At(int32_t hint) const { return m_stamps.at(hint); }

private:
    std::map<int32_t, int64_t> m_stamps;
};

void BM_OpenDrawing(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const std::string& file = DrawingFile(objects);
    std::map<std::string, double> steps;  // ms summed over the iterations
    const auto add = [&steps](const char* step, int64_t nanoseconds) { steps[step] += nanoseconds / 1e6; };
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CBrenvikCADDoc>();
        HintStamps before, after;
        doc->AddListener(&before);
        auto view = std::make_unique<HeadlessView>(*doc, kClient);
        doc->AddListener(&after);
        auto painter = std::make_unique<bench_program::ViewPainter>();
        state.ResumeTiming();

        const int64_t start = CpuNow();
        if (!doc->OpenDocumentFile(file))
            std::abort();
        const int64_t opened = CpuNow();
        view->Controller().OnInitialUpdate();
        const int64_t updated = CpuNow();
        painter->PaintInvalidated(*view);
        const int64_t painted = CpuNow();

        const int64_t lists = view->Panes().TakeCpuNanoseconds();
        add("read", before.At(kHintGeometry) - start);
        add("derive", before.At(kHintRedraw) - after.At(kHintGeometry));
        add("fit", after.At(kHintZoom) - after.At(kHintRedraw));
        add("snapshot", opened - after.At(kHintZoom));
        add("lists", lists);
        add("hints", (after.At(kHintGeometry) - before.At(kHintGeometry)) +
                         (after.At(kHintRedraw) - before.At(kHintRedraw)) + (updated - opened) - lists);
        add("paint", painted - updated);

        state.PauseTiming();
        painter.reset();
        view.reset();
        doc.reset();
        state.ResumeTiming();
    }
    for (const auto& [step, ms] : steps)
        state.counters[step + "_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_OpenDrawing)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_Repaint(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const bool whole = state.range(1) == 0;
    const auto covered = state.range(2) == 0 ? Renderer::Covered::Skip : Renderer::Covered::Paint;
    CBrenvikCADDoc doc;
    HeadlessView view(doc, kClient);
    if (!doc.OpenDocumentFile(DrawingFile(objects)))
        std::abort();
    view.Controller().OnInitialUpdate();
    if (!whole) {
        const CCadObject& middle = *doc.Objects()[doc.Objects().size() / 2];
        doc.SetCenterPoint({platform::SaturatingToInt(middle.m_dX), platform::SaturatingToInt(middle.m_dY)});
        doc.SetZoom(0.3);
    }
    const ViewCoords coords = view.Controller().Coords();
    ViewState viewState;
    platform::TextMeasureCache measures;
    std::unique_ptr<wxBitmap> bitmap;
    std::unique_ptr<wxMemoryDC> dc;
    if (bench_program::HasDisplay()) {
        bitmap = std::make_unique<wxBitmap>(kClient.cx, kClient.cy, 24);
        dc = std::make_unique<wxMemoryDC>(*bitmap);
    }
    const auto paint = [&] {
        std::unique_ptr<platform::Canvas> canvas;
        if (dc)
            canvas = std::make_unique<platform::WxCanvas>(*dc);
        else
            canvas = std::make_unique<platform::RecordingCanvas>();
        canvas->SetMeasureCache(&measures);
        // As a window's paint of all of it.
        canvas->SetUpdateRegion({{0, 0, kClient.cx, kClient.cy}});
        Renderer::Paint(doc, viewState, coords, *canvas, kClient, covered);
    };
    paint();  // the paint before, which measured the texts
    for (auto _ : state)
        paint();
    state.SetLabel(std::string(whole ? "whole" : "close up") + (state.range(2) == 0 ? ", skip" : ", paint"));
    state.counters["zoom"] = coords.zoom;
}
BENCHMARK(BM_Repaint)
    ->ArgsProduct({{2000, 20000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    constexpr std::string_view kSaveOption = "--save_drawings=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kSaveOption)) {
        if (!LoadLibraryDatabaseFrom(DEMO_CATALOGUE))
            return 1;
        const std::string folder(std::string_view(argv[1]).substr(kSaveOption.size()));
        for (const int objects : {2000, 20000})
            SaveDrawing(folder, objects);
        FreeLibraryDatabase();
        return 0;
    }
    return bench_program::RunBenchmarks(argc, argv, [] { std::filesystem::remove_all(TemporaryFolder()); });
}
