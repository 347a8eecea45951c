#pragma once
// Reads the catalogue's JSON source into the program's record classes,
// checking it strictly: unknown keys, texts outside Windows-1252, repeated or
// dangling ids, symbol boxes, points, type codes, size ranges and length
// limits. The format is described in data/catalogue/README.md.

#include "CatalogueContent.h"

#include <stdexcept>
#include <string>

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SourceError with a message that names the record at fault.
CatalogueContent ReadCatalogueSource(const std::string& jsonText);
