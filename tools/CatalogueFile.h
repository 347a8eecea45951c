#pragma once
// The outer layout of the catalogue file (the sequence the loader reads);
// the records themselves are written by their own storing Serialize.

#include "CatalogueContent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CatalogueFileOptions {
    // 1 to 11; older versions leave out the sections they did not have.
    int32_t databaseVersion = 10;
    // Written into the DWORD before each collection, which no reader uses.
    uint32_t unusedValue = 0;
};

// Where one record lies in the file, named for messages.
struct RecordSlice {
    std::string name;
    std::size_t offset;
    std::size_t size;
};

struct CatalogueFile {
    std::vector<uint8_t> bytes;
    // Per section in file order; a section the version lacks stays empty.
    std::vector<RecordSlice> libraryObjects, categories, articles, articlegroups, languages, maingroups, systems;
};

CatalogueFile WriteCatalogueFile(const CatalogueContent& content, const CatalogueFileOptions& options);

// Reads the file back through the program's loader and checks that every
// record stores again to exactly its bytes in the file. Throws
// std::runtime_error naming the first record that does not.
void VerifyCatalogueFile(const CatalogueFile& file);
