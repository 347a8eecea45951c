// The lists at scale: both panes' list models (the parts and connection
// lists, without their windows) refilled from a drawing of 2,000 and 20,000
// objects with the pane's rows built anew and the document's selection
// mirrored, and a list alone filled with 2,000 and 20,000 entries, flat and
// grouped, sorted by one and by two columns. A fill must grow like N log N:
// t(20,000) / t(2,000) at most about 12.
//
// The drawing: the demo catalogue's PE pipes joined by couplings, in rows
// (demo_drawing::BuildRows), with its tender texts loaded as the program
// has them.
#include "tests/common/DemoDrawing.h"
#include "tests/common/TestList.h"

#include "catalog/CTenderTextFile.h"
#include "document/CPieceEntry.h"
#include "panes/CListPieces.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace {

// The drawing of `objects` objects, made once per size; one object is
// selected and both panes are shown, so the lists mirror a selection.
CBrenvikCADDoc& Drawing(int objects)
{
    static std::map<int, std::unique_ptr<CBrenvikCADDoc>> drawings;
    std::unique_ptr<CBrenvikCADDoc>& doc = drawings[objects];
    if (!doc) {
        if (!LoadLibraryDatabaseFrom(DEMO_CATALOGUE))
            std::abort();
        g_TenderTexts.Load(TENDER_TEXTS);
        doc = std::make_unique<CBrenvikCADDoc>();
        demo_drawing::BuildRows(*doc, objects);
        doc->SetPaneVisible(Pane::Parts, true);
        doc->SetPaneVisible(Pane::Connections, true);
        doc->SelectObject(*doc->Objects()[doc->Objects().size() / 2]);
    }
    return *doc;
}

// One refill of both panes' lists, as a hint that changed the drawing
// makes them.
void BM_FillPaneModels(benchmark::State& state)
{
    const CBrenvikCADDoc& doc = Drawing(static_cast<int>(state.range(0)));
    CListPieces parts(doc, kPieceModeParts, 0, [] {});
    CListPieces connections(doc, kPieceModeConnections, 0, [] {});
    parts.InitColumns();
    connections.InitColumns();
    PieceEntryList partRows;
    PieceEntryList connectionRows;
    // A hint refills lists that were filled before: the first fill, which
    // makes the rows and their texts, belongs to opening the drawing.
    parts.Refill(partRows);
    connections.Refill(connectionRows);
    for (auto _ : state) {
        parts.Refill(partRows);
        parts.FollowDocumentSelection();
        connections.Refill(connectionRows);
        connections.FollowDocumentSelection();
    }
    state.counters["rows"] = parts.GetRowCount() + connections.GetRowCount();
    state.counters["selected"] = parts.GetSelectedCount();
}
BENCHMARK(BM_FillPaneModels)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The list alone: `entries` records added to an empty list, in a random
// order of names, numbers and groups.
enum class Keys { One, Two };
constexpr int kGroups = 40;

void FillList(benchmark::State& state, bool grouped, Keys keys)
{
    const int count = static_cast<int>(state.range(0));
    std::deque<testing_support::TestRecord> records;
    uint32_t seed = 2024;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < count; ++i) {
        testing_support::TestRecord& r = records.emplace_back();
        r.name = "Artikel " + std::to_string(next(500));
        r.number = static_cast<int32_t>(next(1000));
        // The first records open one group each.
        r.group = "Gruppe " + std::to_string(i < kGroups ? static_cast<uint32_t>(i) : next(kGroups));
    }
    for (auto _ : state) {
        testing_support::TestList list(grouped);
        list.InitColumns();
        list.HeaderClick(1, false); // by name
        if (keys == Keys::Two)
            list.HeaderClick(3, true); // then by number
        if (grouped) {
            // The groups open, so every entry gets its row.
            for (int g = 0; g < kGroups; ++g)
                list.AddEntry(&records[static_cast<std::size_t>(g)]);
            for (int row = list.GetRowCount() - 1; row >= 0; --row)
                list.ExpandGroup(list.GetRowEntry(row), true);
            for (std::size_t i = kGroups; i < records.size(); ++i)
                list.AddEntry(&records[i]);
        } else {
            for (testing_support::TestRecord& r : records)
                list.AddEntry(&r);
        }
        benchmark::DoNotOptimize(list.GetRowCount());
        state.counters["rows"] = list.GetRowCount();
    }
}

void BM_FillFlatByOneColumn(benchmark::State& state) { FillList(state, false, Keys::One); }
void BM_FillFlatByTwoColumns(benchmark::State& state) { FillList(state, false, Keys::Two); }
void BM_FillGroupedByOneColumn(benchmark::State& state) { FillList(state, true, Keys::One); }
void BM_FillGroupedByTwoColumns(benchmark::State& state) { FillList(state, true, Keys::Two); }
BENCHMARK(BM_FillFlatByOneColumn)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFlatByTwoColumns)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGroupedByOneColumn)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGroupedByTwoColumns)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
