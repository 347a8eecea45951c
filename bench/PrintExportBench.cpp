// Printing every page of the 2,000-object printout into a PDF file through
// GTK's print operation, as a print job runs: the measuring walk, then each
// page set up in its orientation and drawn on the print context. Needs a
// display (run under xvfb-run).
#include "PrintoutBenchDrawing.h"
#include "WxStart.h"

#include "view/DocumentPrintout.h"
#include "view/wx/PrintJob.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

void BM_ExportAllPagesToPdf(benchmark::State& state)
{
    const CBrenvikCADDoc* doc = print_bench::Drawing();
    if (!doc) {
        state.SkipWithError("the demo catalogue cannot be read");
        return;
    }
    const std::string pdf = (std::filesystem::temp_directory_path() / "brenvik-print-bench.pdf").string();
    view::PrintSetup setup;
    const view::PrintoutMaker maker = [doc](const view::PrintDevice& device) {
        return std::make_unique<view::DocumentPrintout>(
            *doc, device, view::PrintFrameInputs{"1.0", std::chrono::year{2026} / 1 / 1, "Bench.bv2"},
            view::PrintLogo::FromProgramFolder());
    };
    int32_t pages = 0;
    for (auto _ : state) {
        const view::PrintOutcome outcome = view::RunPrintJob(setup, view::PrintAction::ExportPdf, maker, nullptr, pdf);
        if (outcome.result != view::PrintResult::Printed) {
            state.SkipWithError(outcome.error.c_str());
            break;
        }
        pages = outcome.pageCount;
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = std::filesystem::exists(pdf) ? static_cast<double>(std::filesystem::file_size(pdf)) : 0;
    std::filesystem::remove(pdf);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!bench_wx::Start(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_ExportAllPagesToPdf", BM_ExportAllPagesToPdf)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    FreeLibraryDatabase();
    return 0;
}
