/*
 * Builds what the catalogue pane lists: the diameter filter's entries from the connection points'
 * min sizes, the main groups and categories sorted by a name key in one language, and the library
 * objects that pass every filter. SortCategories fills the category-to-main-group map that
 * FilterLibraryObjects reads through FilterValues::categoryMaingroups, so it has to run before a
 * main group is chosen; until then every object's main group reads as -1 and a chosen main group
 * lists nothing.
 */
#include "CatalogueFilter.h"

#include "catalog/CCadObjectCategory.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CCadObjectMaingroup.h"
#include "catalog/CLibraryObject.h"
#include "catalog/MediumSuitability.h"

#include "platform/NumberFormat.h"
#include "support/ccText.h"

#include <algorithm>
#include <cmath>

int RoundSize(double size)
{
    return platform::SaturatingToInt(std::round(size));
}

std::string_view TextInLanguage(const StringMap& texts, const std::string& language)
{
    // A missing language gives an empty view rather than another language's text, so such a record
    // sorts first and never matches a non-empty search; the view points into `texts` and lives
    // only as long as it does.
    const auto found = texts.find(language);
    return found == texts.end() ? std::string_view() : found->second;
}

namespace {

// The QEL pipe sizes share the number range of the DN sizes; their keys are
// renamed so they sort after every DN key.
std::string DiameterKey(double minSize)
{
    // Example: a min size of 34.4 rounds to 34, giving "DN 0034", which becomes "QEL 0034". The
    // four-digit padding keeps byte order numeric for sizes up to 9999, and 'Q' comes after 'D'.
    const std::string key = platform::FormatText("DN %04d", RoundSize(minSize));
    if (key == "DN 0034" || key == "DN 0046" || key == "DN 0069")
        return "QEL" + key.substr(2);
    return key;
}

// Outer-diameter sizes shown with the nominal width planners know them by.
std::string PipeSizeLabel(const std::string& label)
{
    // Only exact labels are renamed; they are built from the unpadded value, so "DN 25" matches
    // but "DN 0025" would not.
    static const std::map<std::string, std::string> kLabels = {
        {"DN 25", "DN 20 (d25)"},   {"DN 32", "DN 25 (d32)"},    {"DN 40", "DN 32 (d40)"},
        {"DN 50", "DN 40 (d50)"},   {"DN 63", "DN 50 (d63)"},    {"DN 125", "DN 100 (d125)"},
        {"DN 180", "DN 150 (d180)"}, {"DN 225", "DN 200 (d225)"},
    };
    const auto found = kLabels.find(label);
    return found == kLabels.end() ? label : found->second;
}

bool HoldsDiameter(const CLibraryObject& object, int32_t diameter)
{
    return std::any_of(object.m_ConnectionPoints.begin(), object.m_ConnectionPoints.end(), [&](const CCadObjectConnectionPoint& point) {
        const int minSize = RoundSize(point.m_dMinSize);
        // A max size of exactly 0 makes the range one size: min 24.6 with max 0 gives 25..25, so
        // diameter 25 passes and 24 does not. Only the first range is tested, and its on switch is
        // not looked at.
        const int maxSize = point.m_dMaxSize == 0 ? minSize : RoundSize(point.m_dMaxSize);
        return minSize <= diameter && diameter <= maxSize;
    });
}

bool MatchesSearch(const CLibraryObject& object, const std::string& search, const std::string& language)
{
    if (search.empty())
        return true;
    // A plain case-sensitive substring test over order number, short name and caption, in that
    // order; the first hit ends the search.
    for (std::string_view text : {std::string_view(object.m_strOrderNumber), TextInLanguage(object.m_ShortNames, language),
                                  TextInLanguage(object.m_Captions, language)})
        if (text.find(search) != std::string_view::npos)
            return true;
    return false;
}

int32_t MaingroupOf(const CategoryMaingroups& maingroups, int32_t category)
{
    const auto found = maingroups.find(category);
    // A category missing from the map gives -1, which never equals a chosen main group, so its
    // objects drop out whenever a main group is set.
    return found == maingroups.end() ? -1 : found->second;
}

// Stable sort of records by a name key, compared as unsigned bytes.
template <typename Record, typename KeyOf>
std::vector<const Record*> SortedByKey(const std::vector<std::unique_ptr<Record>>& records, KeyOf keyOf)
{
    // Each key is computed once per record instead of inside the comparison; std::string's <
    // compares through char_traits<char>, which orders the bytes as unsigned, so 0xDC sorts after
    // 'Z'.
    std::vector<std::pair<std::string, const Record*>> keyed;
    for (const auto& record : records)
        keyed.emplace_back(keyOf(*record), record.get());
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Record*> sorted;
    for (const auto& entry : keyed)
        sorted.push_back(entry.second);
    return sorted;
}

} // namespace

std::vector<DiameterEntry> BuildDiameterEntries(const LibraryObjectList& catalogue)
{
    std::map<std::string, int32_t> keys;  // std::string compares as unsigned bytes
    for (const auto& object : catalogue)
        for (const CCadObjectConnectionPoint& point : object->m_ConnectionPoints)
            keys[DiameterKey(point.m_dMinSize)] = platform::SaturatingToInt(point.m_dMinSize);
    std::vector<DiameterEntry> entries;
    for (const auto& [key, value] : keys) {
        // The key's prefix ("DN" or "QEL") is joined with the unpadded value: key "DN 0025" with
        // value 25 gives "DN 25", shown as "DN 20 (d25)"; with value 24 it stays "DN 24".
        const std::string prefix = key.substr(0, key.find(' '));
        entries.push_back({PipeSizeLabel(prefix + platform::FormatText(" %d", value)), value});
    }
    return entries;
}

std::vector<const CCadObjectMaingroup*> SortMaingroups(const std::vector<std::unique_ptr<CCadObjectMaingroup>>& groups,
                                                       const std::string& language)
{
    return SortedByKey(groups, [&](const CCadObjectMaingroup& group) { return TextInLanguage(group.m_Names, language); });
}

std::vector<const CCadObjectCategory*> SortCategories(const std::vector<std::unique_ptr<CCadObjectCategory>>& categories,
                                                      const std::string& language, CategoryMaingroups& maingroups)
{
    for (const auto& category : categories)
        maingroups[category->m_nId] = category->m_nMaingroupId;
    return SortedByKey(categories, [&](const CCadObjectCategory& category) {
        std::string key = ccMakeUpper(std::string(TextInLanguage(category.m_Names, language)));
        // After upper-casing, byte 0xDC becomes 'U', so such names sort among the U names instead
        // of after every ASCII letter.
        std::replace(key.begin(), key.end(), '\xDC', 'U');  // Windows-1252 "Ü"
        return key;
    });
}

std::vector<CLibraryObject*> FilterLibraryObjects(const FilterValues& filter, int32_t medium,
                                                  const LibraryObjectList& catalogue, const std::string& language)
{
    std::vector<CLibraryObject*> listed;
    for (const auto& object : catalogue) {
        // A view kind of 3 on the object passes any view setting, so view 1 lists objects of kind
        // 1 and 3; 0 or -1 in the other settings lets every object through.
        const bool passes =
            (filter.diameter == 0 || HoldsDiameter(*object, filter.diameter)) &&
            (filter.category == -1 || filter.category == object->m_nCategoryId) &&
            (filter.maingroup == -1 ||
             filter.maingroup == MaingroupOf(filter.categoryMaingroups, object->m_nCategoryId)) &&
            MatchesSearch(*object, filter.search, language) && SuitsMedium(MediumFlagsOf(*object), medium) &&
            (filter.system == 0 || filter.system == object->m_nSystemId) &&
            (filter.view == 3 || filter.view == object->m_nViewKind || object->m_nViewKind == 3);
        if (passes)
            listed.push_back(object.get());
    }
    // The pointers belong to `catalogue` and stay valid only as long as it holds the records.
    return listed;
}
