// Writes a catalogue and its damaged forms as seeds for the catalogue
// fuzzer:
//   catalogue_seeds <catalogue> <folder>
#include "SeedFiles.h"

#include "catalog/CatalogueDatabase.h"
#include "platform/FileBytes.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<uint8_t> good;
    if (argc != 3 || !platform::ReadFileBytes(argv[1], good) || good.size() < 4) {
        std::fprintf(stderr, "usage: catalogue_seeds <catalogue> <folder>\n");
        return 2;
    }
    const std::string folder = argv[2];
    return WriteSeed(folder + "/" + kLibraryDatabaseFileName, good) &&
                   WriteDamagedSeeds(folder, good, kNewestDatabaseVersion)
               ? 0
               : 1;
}
