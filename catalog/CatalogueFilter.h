#pragma once
// The catalogue pane's filter rules, free of any GUI: which nominal-diameter
// entries the diameter filter offers, in which order main groups and
// categories are listed, and which library objects pass the six filters and
// the drawing's medium. The pane only shows what these return.

#include "catalog/Archive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLibraryObject;
class CCadObjectCategory;
class CCadObjectMaingroup;

using LibraryObjectList = std::vector<std::unique_ptr<CLibraryObject>>;

// A size rounded to a whole number, halves away from zero (the C library's
// printf rounds binary-exact halves to even on glibc, so "%.0f" would make
// 24.5 and 25.5 land differently). Saturates at the int range. The diameter
// keys and the diameter filter both round through this.
int RoundSize(double size);

// The text of `texts` in `language`; empty when there is none.
std::string_view TextInLanguage(const StringMap& texts, const std::string& language);

struct DiameterEntry {
    std::string label;  // "DN 110", "QEL 34", "DN 20 (d25)"
    int32_t value = 0;  // the min size, truncated
};

// One entry per distinct min size of range 1 over every connection point
// (whether or not the range is switched on), keyed "DN 0025"-style and
// sorted by key, so DN entries come in numeric order before all QEL ones.
// A later point with the same key overwrites the value.
std::vector<DiameterEntry> BuildDiameterEntries(const LibraryObjectList& catalogue);

// Main groups by their name in `language`, byte-wise; equal names keep
// catalogue order.
std::vector<const CCadObjectMaingroup*> SortMaingroups(const std::vector<std::unique_ptr<CCadObjectMaingroup>>& groups,
                                                       const std::string& language);

// Category id -> main-group id, for every category.
using CategoryMaingroups = std::map<int32_t, int32_t>;

// Categories by their upper-cased name in `language` with "Ü" read as "U";
// equal names keep catalogue order. Fills `maingroups` for every category.
std::vector<const CCadObjectCategory*> SortCategories(const std::vector<std::unique_ptr<CCadObjectCategory>>& categories,
                                                      const std::string& language, CategoryMaingroups& maingroups);

// The pane's filter settings; the defaults let everything pass.
struct FilterValues {
    int32_t system = 0;      // 0 all, else a system id
    int32_t diameter = 0;    // 0 all, else a whole size
    int32_t maingroup = -1;  // -1 all
    int32_t category = -1;   // -1 all
    int32_t view = 3;        // 1 top, 2 side, 3 both
    std::string search;      // case-sensitive, Windows-1252; empty: all
    CategoryMaingroups categoryMaingroups;  // from SortCategories
};

// Medium 0: no drawing is open, so the medium filter is not applied.
inline constexpr int32_t kNoMedium = 0;

// The library objects that pass every filter and suit `medium`
// (1 gas, 2 water, 3 sewage), in catalogue order.
std::vector<CLibraryObject*> FilterLibraryObjects(const FilterValues& filter, int32_t medium,
                                                  const LibraryObjectList& catalogue, const std::string& language);
