// One refilter of the catalogue pane over 5,000 library objects: the filter
// rules alone (the diameter entries, the sorted main groups and categories
// and the filter pass), and, under a display, the pane itself: the combos
// refilled and the tile list refreshed, without painting, once for a filter
// change and once for a search keystroke.
#include "catalog/CatalogueDatabase.h"
#include "catalog/CatalogueFilter.h"
#include "catalog/CLibraryObject.h"
#include "document/CBrenvikCADDoc.h"
#include "panes/ArticleDragHost.h"
#include "panes/CLibraryListBox.h"
#include "panes/CPaneDlgShapes.h"
#include "platform/wx/WxText.h"
#include "resources/Resources.h"

#include "WxStart.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A diameter from the middle of the entries.
int32_t MiddleDiameter()
{
    const std::vector<DiameterEntry> entries = BuildDiameterEntries(g_LibraryObjects);
    return entries.empty() ? 0 : entries[entries.size() / 2].value;
}

// The first object's order number prefix, which a user types.
std::string SearchText() { return g_LibraryObjects.front()->m_strOrderNumber.substr(0, 5); }

// With or without a search.
void Refilter(benchmark::State& state, bool search)
{
    const int32_t diameter = MiddleDiameter();
    const std::string text = search ? SearchText() : std::string();
    std::size_t listed = 0;
    for (auto _ : state) {
        FilterValues filter;
        filter.diameter = diameter;
        filter.search = text;
        benchmark::DoNotOptimize(BuildDiameterEntries(g_LibraryObjects));
        benchmark::DoNotOptimize(SortMaingroups(g_Maingroups, "DE"));
        benchmark::DoNotOptimize(SortCategories(g_Categories, "DE", filter.categoryMaingroups));
        listed = FilterLibraryObjects(filter, 2, g_LibraryObjects, "DE").size();
    }
    state.counters["objects"] = static_cast<double>(g_LibraryObjects.size());
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_FilterChange(benchmark::State& state) { Refilter(state, false); }
void BM_SearchKeystroke(benchmark::State& state) { Refilter(state, true); }

// No drawing view: nothing is dragged here.
class NoView final : public ArticleDragHost {
public:
    bool BeginArticleDrag(CLibraryObject&) override { return false; }
    bool IsDragActive() const override { return false; }
    void CancelDrag() override {}
};

// The pane in a shown frame; the loop never yields, so nothing is painted.
struct PaneUnderBench {
    CBrenvikCADDoc doc;
    NoView view;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(400, 900));
    CPaneDlgShapes* pane = new CPaneDlgShapes(doc, view);

    PaneUnderBench()
    {
        if (!pane->Create(frame))
            std::abort();
        frame->Show();
        pane->UpdateContent(nullptr, 0);
    }
    ~PaneUnderBench() { frame->Destroy(); }
    template <typename T>
    T& Control(int id)
    {
        return *wxDynamicCast(pane->FindWindow(id), T);
    }
};

// The diameter filter switches between all and one diameter, as a user's
// choice does (the choice's event).
void BM_PaneFilterChange(benchmark::State& state)
{
    PaneUnderBench bench;
    wxChoice& diameter = bench.Control<wxChoice>(IDC_SHAPES_DIAMETER);
    const int middle = static_cast<int>(diameter.GetCount() / 2);
    int round = 0;
    for (auto _ : state) {
        const int index = round++ % 2 ? 0 : middle;
        diameter.SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, IDC_SHAPES_DIAMETER);
        event.SetEventObject(&diameter);
        event.SetInt(index);
        diameter.GetEventHandler()->ProcessEvent(event);
    }
    state.counters["listed"] = static_cast<double>(bench.pane->List().Items().size());
}

// One character typed or taken back in the search field.
void BM_PaneSearchKeystroke(benchmark::State& state)
{
    PaneUnderBench bench;
    wxTextCtrl& search = bench.Control<wxTextCtrl>(IDC_SHAPES_SEARCH);
    const wxString text = ToWx(SearchText());
    int round = 0;
    for (auto _ : state)
        search.SetValue(round++ % 2 ? text.Left(text.length() - 1) : text);
    state.counters["listed"] = static_cast<double>(bench.pane->List().Items().size());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!LoadLibraryDatabaseFrom(std::string(SYNTHETIC_CATALOGUE)) || g_LibraryObjects.empty()) {
        std::fprintf(stderr, "the synthetic catalogue %s cannot be read\n", SYNTHETIC_CATALOGUE);
        return 1;
    }
    benchmark::RegisterBenchmark("BM_FilterChange", BM_FilterChange)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SearchKeystroke", BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
    const bool display = bench_wx::Start(argc, argv);
    if (display) {
        LoadProgramResources();
        benchmark::RegisterBenchmark("BM_PaneFilterChange", BM_PaneFilterChange)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PaneSearchKeystroke", BM_PaneSearchKeystroke)->Unit(benchmark::kMillisecond);
    } else
        std::fprintf(stderr, "no display: the pane is not measured\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (display)
        wxEntryCleanup();
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
    return 0;
}
