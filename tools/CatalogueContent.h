#pragma once
// Everything a catalogue file holds, as the builder assembles it before
// writing: the program's own record classes.

#include "catalog/CatalogueDatabase.h"

#include <memory>
#include <vector>

struct CatalogueContent {
    std::vector<std::unique_ptr<CLibraryObject>> libraryObjects;
    std::vector<std::unique_ptr<CCadObjectCategory>> categories;
    std::vector<std::unique_ptr<CCadObjectArticle>> articles;
    std::vector<std::unique_ptr<CCadObjectArticlegroup>> articlegroups;
    std::vector<std::unique_ptr<CCadLanguage>> languages;
    std::vector<std::unique_ptr<CCadObjectMaingroup>> maingroups;
    CCADSystemsCol systems;
};
