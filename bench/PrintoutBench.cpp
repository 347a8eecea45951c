// The printout of a 2,000-object demo drawing (rows of PE pipes and
// couplings, a text and a dimension per row) with the drawing sheet, the
// parts list, the connection list and the tender texts: laying all pages
// out once, and then drawing every page onto a recording canvas, as the
// print loop does after its measuring walk.
#include "PrintoutBenchDrawing.h"

#include "platform/RecordingCanvas.h"
#include "view/DocumentPrintout.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kDpi = 600;

// A4 at 600 dpi with GTK's default margins.
view::PrintDevice A4()
{
    view::PrintDevice device;
    device.portrait = {4661, 6529, 197, 276, 4961, 7016, 150, 150};
    device.landscape = {6529, 4661, 276, 197, 7016, 4961, 336, 150};
    device.dotsPerInch = kDpi;
    return device;
}

// Null, with the benchmark skipped, when there is no drawing.
std::unique_ptr<view::DocumentPrintout> Printout(benchmark::State& state)
{
    const CBrenvikCADDoc* doc = print_bench::Drawing();
    if (!doc) {
        state.SkipWithError("the demo catalogue cannot be read");
        return nullptr;
    }
    return std::make_unique<view::DocumentPrintout>(*doc, A4(),
                                                    view::PrintFrameInputs{"1.0", std::chrono::year{2026} / 1 / 1,
                                                                           "Bench.bv2"},
                                                    view::PrintLogo::FromProgramFolder());
}

void BM_PaginatePrintout(benchmark::State& state)
{
    const auto printout = Printout(state);
    int32_t pages = 0;
    for (auto _ : state) {
        platform::RecordingCanvas measurer(kDpi);
        pages = printout->Paginate(measurer);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PaginatePrintout)->Unit(benchmark::kMillisecond);

void BM_PaginateAndDrawAllPages(benchmark::State& state)
{
    const auto printout = Printout(state);
    int32_t pages = 0;
    for (auto _ : state) {
        platform::RecordingCanvas measurer(kDpi);
        pages = printout->Paginate(measurer);
        for (int32_t page = 1; page <= pages; ++page) {
            platform::RecordingCanvas canvas(kDpi);
            printout->DrawPage(canvas, page);
            benchmark::DoNotOptimize(canvas.Records().size());
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PaginateAndDrawAllPages)->Unit(benchmark::kMillisecond);

} // namespace
