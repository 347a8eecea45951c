// The print preview and the PDF export of the 2,000-object printout through
// the program's own print commands, as a user runs them: the printout made
// by the commands (drawing-area dialog, the program's version, its logo),
// then every page exported, or the preview opened and every page's sheet
// rendered as the preview shows it. Runs from the program's folder, beside the logo, and needs a
// display (run under xvfb-run). Compare the time per page with
// bench_print_export's.
#include "PrintoutBenchDrawing.h"
#include "WxStart.h"

#include "app/PrintCommands.h"
#include "view/wx/PrintJob.h"
#include "view/wx/PrintPreviewFrame.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/modalhook.h>

#include <cstdio>
#include <filesystem>

namespace {

// The drawing-area dialog is confirmed at once, as a user who keeps the
// area would.
class ConfirmDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

// The window the print commands belong to.
wxFrame* MainWindow()
{
    static wxFrame* frame = [] {
        auto* made = new wxFrame(nullptr, wxID_ANY, "Bench", wxDefaultPosition, wxSize(1200, 900));
        made->Show();
        return made;
    }();
    return frame;
}

void Settle()
{
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

view::PrintPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* preview = dynamic_cast<view::PrintPreviewFrame*>(window); preview && !preview->IsBeingDeleted())
            return preview;
    }
    return nullptr;
}

void BM_ProgramExportAllPagesToPdf(benchmark::State& state)
{
    CBrenvikCADDoc* doc = print_bench::Drawing();
    if (!doc) {
        state.SkipWithError("the demo catalogue cannot be read");
        return;
    }
    const std::string pdf = (std::filesystem::temp_directory_path() / "brenvik-print-program-bench.pdf").string();
    PrintCommands commands(MainWindow(), *doc);
    ConfirmDialogs dialogs;
    dialogs.Register();
    int32_t pages = 0;
    for (auto _ : state) {
        const view::PrintOutcome outcome = view::RunPrintJob(
            commands.Setup(), view::PrintAction::ExportPdf,
            [&commands](const view::PrintDevice& device) { return commands.MakePrintout(device); }, MainWindow(), pdf);
        if (outcome.result != view::PrintResult::Printed) {
            state.SkipWithError(outcome.error.c_str());
            break;
        }
        pages = outcome.pageCount;
    }
    dialogs.Unregister();
    state.counters["pages"] = pages;
    std::filesystem::remove(pdf);
}

void BM_ProgramPreviewAllPages(benchmark::State& state)
{
    CBrenvikCADDoc* doc = print_bench::Drawing();
    if (!doc) {
        state.SkipWithError("the demo catalogue cannot be read");
        return;
    }
    PrintCommands commands(MainWindow(), *doc);
    ConfirmDialogs dialogs;
    dialogs.Register();
    int32_t pages = 0;
    for (auto _ : state) {
        commands.Preview();
        view::PrintPreviewFrame* preview = OpenPreview();
        if (!preview) {
            state.SkipWithError("no preview opened");
            break;
        }
        pages = preview->PageCount();
        // Each page's sheet as its paint renders it at the whole-page view
        // (a paint itself waits for the display's next frame).
        const int screen = preview->GetDPI().y > 0 ? preview->GetDPI().y : 96;
        const double pixelsPerUnit = preview->Zoom() * screen / commands.Setup().Device().dotsPerInch;
        for (int32_t page = 1; page <= pages; ++page) {
            preview->ShowPage(page);
            benchmark::DoNotOptimize(preview->RenderSheet(page, pixelsPerUnit));
        }
        Settle();
        preview->Close(true);
        Settle();
    }
    dialogs.Unregister();
    state.counters["pages"] = pages;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!bench_wx::Start(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_ProgramExportAllPagesToPdf", BM_ProgramExportAllPagesToPdf)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ProgramPreviewAllPages", BM_ProgramPreviewAllPages)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MainWindow()->Destroy();
    Settle();
    wxEntryCleanup();
    FreeLibraryDatabase();
    return 0;
}
