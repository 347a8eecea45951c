// The drawing document at scale: the connection derivation for 1,000 to
// 20,000 placed objects (it runs after every edit, so its time must grow
// about linearly), also with all objects on one spot, saving a drawing of
// 2,000 objects and opening 2,000 and 5,000.
//
// The drawing: rows of PE pipes joined by couplings, each pipe with an
// accessory its coupling partners remove, each joint with a seal.
#include "catalog/CatalogueDatabase.h"
#include "document/CBrenvikCADDoc.h"
#include "tests/common/DrawingBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kObjectsPerRow = 50;

CLibraryObject& AddLibrary(int32_t id, double width, int32_t category, int32_t pointType)
{
    g_LibraryObjects.push_back(std::make_unique<CLibraryObject>());
    CLibraryObject& library = *g_LibraryObjects.back();
    library.m_nId = id;
    library.m_dWidth = width;
    library.m_dHeight = 100;
    library.m_nCategoryId = category;
    library.m_ShortNames.insert_or_assign("DE", "Artikel " + std::to_string(id));
    for (const double x : {0.0, width}) {
        CCadObjectConnectionPoint& point = library.m_ConnectionPoints.emplace_back();
        point.m_nType = pointType;
        point.m_dX = x;
        point.m_dY = 100;
    }
    return library;
}

// The two articles, once per process.
void MakeCatalogue()
{
    if (!g_LibraryObjects.empty())
        return;
    CLibraryObject& pipe = AddLibrary(101, 1000, 10, 1);
    CAdditionalObject& removable = pipe.m_Accessories.emplace_back();
    removable.m_nArticleId = 1011;
    removable.m_strRemoveCategories = "20;30;40";
    CLibraryObject& coupling = AddLibrary(404, 200, 40, 5);
    for (CCadObjectConnectionPoint& point : coupling.m_ConnectionPoints) {
        CAdditionalObject& gasket = point.m_Accessories.emplace_back();
        gasket.m_nArticleId = 1006;
        gasket.m_bAddAutomatically = 0;
        gasket.m_nQuantities[2] = 1;
    }
}

// `count` objects in rows: pipe, coupling, pipe, ... each joined to the next.
void Fill(CBrenvikCADDoc& doc, int count)
{
    MakeCatalogue();
    DrawingBuilder::SetLoading(doc, false);
    double x = 0;
    for (int i = 0; i < count; ++i) {
        if (i % kObjectsPerRow == 0)
            x = 0;
        CLibraryObject* library = g_LibraryObjects[static_cast<std::size_t>(i % 2)].get();
        auto object = std::make_unique<CCadObject>();
        object->m_pLibraryObject = library;
        object->m_nArticleId = library->m_nId;
        object->m_dX = x;
        object->m_dY = (i / kObjectsPerRow) * 500.0;
        object->m_Accessories = library->m_Accessories;
        x += library->m_dWidth;
        DrawingBuilder::AppendObject(doc, std::move(object));
    }
}

void BM_RebuildConnections(benchmark::State& state)
{
    CBrenvikCADDoc doc;
    Fill(doc, static_cast<int>(state.range(0)));
    doc.RebuildConnections();
    for (auto _ : state)
        doc.RebuildConnections();
    state.counters["entries"] = static_cast<double>(doc.Connections().size());
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RebuildConnections)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same drawing with every object dropped on one spot (a damaged or
// carelessly pasted drawing): all points fall into one cell of the pairing
// grid. It should cost about what the spread drawing of that size does.
void BM_RebuildConnectionsCoincident(benchmark::State& state)
{
    CBrenvikCADDoc doc;
    Fill(doc, static_cast<int>(state.range(0)));
    for (const auto& object : doc.Objects())
        object->m_dX = object->m_dY = 0;
    doc.RebuildConnections();
    for (auto _ : state)
        doc.RebuildConnections();
    state.counters["entries"] = static_cast<double>(doc.Connections().size());
}
BENCHMARK(BM_RebuildConnectionsCoincident)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

std::string TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brenvik-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// Save: the whole file written safely (temporary file, flush, rename,
// folder sync).
void BM_SaveDrawing2000(benchmark::State& state)
{
    const std::string folder = TemporaryFolder();
    CBrenvikCADDoc doc;
    Fill(doc, 2000);
    doc.RebuildConnections();
    for (auto _ : state) {
        if (!doc.DoSave(folder + "/plan.bv2"))
            std::abort();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDrawing2000)->Unit(benchmark::kMillisecond);

// Open: read, catalogue comparison, derivation, fit and the first snapshot.
void BM_OpenDrawing(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string folder = TemporaryFolder();
    {
        CBrenvikCADDoc doc;
        Fill(doc, static_cast<int>(count));
        doc.RebuildConnections();
        if (!doc.DoSave(folder + "/plan.bv2"))
            std::abort();
    }
    CBrenvikCADDoc doc;
    for (auto _ : state) {
        if (!doc.OpenDocumentFile(folder + "/plan.bv2") || doc.Objects().size() != count)
            std::abort();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenDrawing)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
