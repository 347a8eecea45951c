// sample_drawings <catalogue file> <folder>: draws the sample drawings with
// the given catalogue and saves them into the folder.

#include "SampleDrawings.h"

#include "catalog/CatalogueDatabase.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sample_drawings <catalogue file> <folder>\n");
        return 2;
    }
    if (!LoadLibraryDatabaseFrom(argv[1])) {
        std::fprintf(stderr, "sample_drawings: cannot load the catalogue %s\n", argv[1]);
        return 1;
    }
    try {
        WriteSampleDrawings(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sample_drawings: %s\n", error.what());
        FreeLibraryDatabase();
        return 1;
    }
    FreeLibraryDatabase();
    return 0;
}
