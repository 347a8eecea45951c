#pragma once
// A large made-up catalogue for the load benchmark: library objects with
// symbols, points, accessories and texts in four languages like the real
// ones, plus the smaller tables they refer to. Always the same bytes.

#include "CatalogueContent.h"

CatalogueContent MakeSyntheticCatalogue(int libraryObjectCount);
