// Loading the catalogue: the time per library object of a full load, next to
// the time to merely read the file's bytes.
#include "catalog/CatalogueDatabase.h"
#include "platform/FileBytes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const char* const kCatalogue = SYNTHETIC_CATALOGUE;

// Reads the whole catalogue once, before any timing; a failed read aborts the process, so no
// benchmark reports numbers for an empty buffer.
std::vector<uint8_t> CatalogueBytes()
{
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(kCatalogue, bytes))
        std::abort();
    return bytes;
}

// Loads the bytes once, outside timing, only to count the library objects. It then frees the
// database and clears g_CadSystems so the globals are empty again before the timed loop. A failed
// load aborts.
std::size_t LibraryObjectCount(const std::vector<uint8_t>& bytes)
{
    if (!LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes)))
        std::abort();
    const std::size_t count = g_LibraryObjects.size();
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
    return count;
}

// With kIsIterationInvariantRate and kInvert, per_record becomes time per record. For example, 10
// ms per iteration over 5,000 records gives 2 µs per record. SetBytesProcessed adds throughput
// over the file's size.
void ReportPerRecord(benchmark::State& state, std::size_t records, std::size_t bytes)
{
    state.counters["per_record"] = benchmark::Counter(static_cast<double>(records),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.counters["records"] = static_cast<double>(records);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ReadCatalogueBytes(benchmark::State& state)
{
    const std::vector<uint8_t> reference = CatalogueBytes();
    // Records come from a real load, so this read-only benchmark reports a per-record time that
    // compares directly with the two load benchmarks.
    const std::size_t records = LibraryObjectCount(reference);
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        platform::ReadFileBytes(kCatalogue, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportPerRecord(state, records, reference.size());
}
BENCHMARK(BM_ReadCatalogueBytes)->Unit(benchmark::kMillisecond);

void BM_LoadCatalogueFromBytes(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = CatalogueBytes();
    const std::size_t records = LibraryObjectCount(bytes);
    for (auto _ : state) {
        LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes));
        // Freeing and clearing are paused out of the measurement, so only the load is timed, yet
        // each load starts from empty globals.
        state.PauseTiming();
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
        state.ResumeTiming();
    }
    ReportPerRecord(state, records, bytes.size());
}
BENCHMARK(BM_LoadCatalogueFromBytes)->Unit(benchmark::kMillisecond);

// What the program does at start: read the file and load it.
void BM_LoadCatalogueFile(benchmark::State& state)
{
    const std::vector<uint8_t> reference = CatalogueBytes();
    const std::size_t records = LibraryObjectCount(reference);
    for (auto _ : state) {
        // This overload takes the path, so the file read falls inside the timed region, unlike the
        // span load above.
        LoadLibraryDatabaseFrom(std::string(kCatalogue));
        state.PauseTiming();
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
        state.ResumeTiming();
    }
    ReportPerRecord(state, records, reference.size());
}
BENCHMARK(BM_LoadCatalogueFile)->Unit(benchmark::kMillisecond);

} // namespace
