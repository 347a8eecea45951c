#pragma once
// The catalogue: "BrenvikCAD.db" in the program folder, read once at start
// into the global arrays below, which every other part reads and none
// changes. The program never writes the file (the catalogue builder does).
//
// The file is a plain archive without header: the database version V, then
// per collection a DWORD nobody reads, a count and the records:
//   library objects; categories (V > 1); articles (V > 2); article groups
//   (V > 3); languages (V >= 5, no unread DWORD; older files get "DE"
//   "Deutsch"); main groups (V >= 6); the systems collection (V >= 10;
//   older files get "OSKA" and "QEL" with the next two ids).
// Counts are signed: zero or less reads no record.

#include "catalog/CCADSystem.h"
#include "catalog/CCadLanguage.h"
#include "catalog/CCadObjectArticle.h"
#include "catalog/CCadObjectArticlegroup.h"
#include "catalog/CCadObjectCategory.h"
#include "catalog/CCadObjectMaingroup.h"
#include "catalog/CLibraryObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* kLibraryDatabaseFileName = "BrenvikCAD.db";
// The database versions catalogues have been written with are 1 to this;
// the loader refuses any other.
inline constexpr int32_t kNewestDatabaseVersion = 11;

extern std::vector<std::unique_ptr<CLibraryObject>> g_LibraryObjects;
extern std::vector<std::unique_ptr<CCadObjectCategory>> g_Categories;
extern std::vector<std::unique_ptr<CCadObjectArticle>> g_Articles;
extern std::vector<std::unique_ptr<CCadObjectArticlegroup>> g_Articlegroups;
extern std::vector<std::unique_ptr<CCadObjectMaingroup>> g_Maingroups;
extern std::vector<std::unique_ptr<CCadLanguage>> g_Languages;
extern CCADSystemsCol g_CadSystems;
// Set once the catalogue has been read; never cleared (read once per process).
extern bool g_bLibraryDatabaseLoaded;

// True at once when the catalogue was read before (also after
// FreeLibraryDatabase). Otherwise reads "<program folder>BrenvikCAD.db":
// false when the file cannot be opened or is damaged (nothing is kept): a
// version outside the known ones, or data that ends early or runs on after
// the last record. True after a complete read, which sets the loaded flag.
bool LoadLibraryDatabase();

// Reads a catalogue file or its bytes into the globals, appending to what
// they hold, without looking at or setting the loaded flag (tests and the
// builder's check). On damage (ArchiveError) frees the arrays, removes the
// systems and returns false.
bool LoadLibraryDatabaseFrom(std::span<const uint8_t> bytes);
bool LoadLibraryDatabaseFrom(const std::string& path);

// Deletes the records of the six arrays (library objects, categories,
// articles, article groups, languages, main groups, in this order) and gives
// the arrays' memory back, so the heap is as before the load. The systems
// and the loaded flag stay.
void FreeLibraryDatabase();

// The first record with the id, or null.
CLibraryObject* FindLibraryObject(int32_t id);
CCadObjectArticle* FindArticle(int32_t id);
CCadObjectCategory* FindCategory(int32_t id);
CCadObjectMaingroup* FindMaingroup(int32_t id);
