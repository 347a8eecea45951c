#pragma once
// What the benchmarks of the program's own paths share: the demo catalogue
// and the German tender texts loaded as the program loads them, wx started
// on the display when there is one, and the paints of a headless view into
// a memory bitmap of the view's size (into a recording canvas without a
// display, which leaves out the cost of the pixels).

#include "HeadlessView.h"
#include "WxStart.h"

#include "catalog/CTenderTextFile.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/RecordingCanvas.h"
#include "platform/wx/WxCanvas.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/debug.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace bench_program {

constexpr platform::Size kClient{1600, 1000};

inline bool& HasDisplay()
{
    static bool display = false;
    return display;
}

// Paints what a view invalidated, into its own bitmap.
class ViewPainter {
public:
    ViewPainter()
    {
        if (HasDisplay()) {
            m_bitmap = std::make_unique<wxBitmap>(kClient.cx, kClient.cy, 24);
            m_dc = std::make_unique<wxMemoryDC>(*m_bitmap);
        }
    }

    void PaintInvalidated(HeadlessView& view)
    {
        if (!m_dc) {
            platform::RecordingCanvas canvas;
            view.PaintInvalidated(canvas);
            return;
        }
        platform::WxCanvas canvas(*m_dc);
        view.PaintInvalidated(canvas);
    }

private:
    std::unique_ptr<wxBitmap> m_bitmap;
    std::unique_ptr<wxMemoryDC> m_dc;
};

// Runs the registered benchmarks; `release` frees what they kept (wx
// objects among it) before wx ends. 1 when the catalogue cannot be read.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& release)
{
    if (!LoadLibraryDatabaseFrom(DEMO_CATALOGUE)) {
        std::fprintf(stderr, "the demo catalogue %s cannot be read\n", DEMO_CATALOGUE);
        return 1;
    }
    g_TenderTexts.Load(TENDER_TEXTS);
    // As in the program: a failed wx assertion is told, never a dialog that
    // would stop the run.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        std::fprintf(stderr, "wx assertion %s:%d %s %s\n", file.utf8_str().data(), line,
                     condition.utf8_str().data(), message.utf8_str().data());
    });
    HasDisplay() = bench_wx::Start(argc, argv);
    if (!HasDisplay())
        std::fprintf(stderr, "no display: the paints go into a recording canvas\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    if (HasDisplay())
        wxEntryCleanup();
    FreeLibraryDatabase();
    return 0;
}

} // namespace bench_program
