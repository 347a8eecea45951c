// One refilter of the catalogue pane over 5,000 library objects, without the
// widgets: the diameter entries, the sorted main groups and categories and
// the filter pass, once for a filter change and once for a search keystroke.
#include "catalog/CatalogueDatabase.h"
#include "catalog/CatalogueFilter.h"
#include "catalog/CLibraryObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A diameter from the middle of the entries, with or without a search for
// the first object's order number prefix.
void Refilter(benchmark::State& state, bool search)
{
    if (!LoadLibraryDatabaseFrom(std::string(SYNTHETIC_CATALOGUE)) || g_LibraryObjects.empty())
        std::abort();
    const std::vector<DiameterEntry> entries = BuildDiameterEntries(g_LibraryObjects);
    const int32_t diameter = entries.empty() ? 0 : entries[entries.size() / 2].value;
    const std::string text = search ? g_LibraryObjects.front()->m_strOrderNumber.substr(0, 5) : std::string();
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
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
}

void BM_FilterChange(benchmark::State& state) { Refilter(state, false); }
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) { Refilter(state, true); }
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
