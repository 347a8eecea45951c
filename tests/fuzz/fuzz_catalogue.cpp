// libFuzzer target for the catalogue readers: the whole loader over the
// input, and one library record (the kind drawings carry beside themselves)
// from the first record's place in a catalogue file. Whatever loads must
// store and load again to the same bytes.
#include "catalog/CatalogueDatabase.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Where the first library record of a catalogue file starts: after the
// database version, the unread DWORD and the count.
constexpr std::size_t kFirstRecordOffset = 12;

void FuzzLoader(std::span<const uint8_t> bytes)
{
    LoadLibraryDatabaseFrom(bytes);
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
}

void FuzzLibraryRecord(std::span<const uint8_t> bytes)
{
    CLibraryObject object;
    try {
        ArchiveReader archive(bytes);
        object.Serialize(archive);
    } catch (const ArchiveError&) {
        return;
    }
    const std::vector<uint8_t> stored = StoreRecord(object);
    CLibraryObject again;
    ArchiveReader archive(stored);
    again.Serialize(archive);  // an ArchiveError here is a finding
    if (archive.Remaining() != 0 || StoreRecord(again) != stored)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    FuzzLoader(bytes);
    FuzzLibraryRecord(bytes);
    if (size > kFirstRecordOffset)
        FuzzLibraryRecord(bytes.subspan(kFirstRecordOffset));
    return 0;
}
