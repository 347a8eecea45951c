/*
 * Tests the functions behind the catalogue pane's lists: RoundSize, the diameter list from
 * BuildDiameterEntries, SortMaingroups and SortCategories, and FilterLibraryObjects. Helpers build
 * bare library objects that hold only an order number and connection point sizes, and results are
 * compared as order numbers or as "label=value" strings. SortCategories also fills a map from
 * category to main group, which FilterLibraryObjects receives through
 * FilterValues::categoryMaingroups to filter by main group. The last test loads the shipped
 * catalogue through the global loader, then restores the loaded flag, the program folder and the
 * lists.
 */
#include "catalog/CatalogueFilter.h"

#include "catalog/CCadObjectCategory.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CCadObjectMaingroup.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"

#include "platform/DataFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sizes of one connection point: the min and max of range 1 with its on flag, and min2 and max2 of
// range 2.
struct PointSizes {
    double min = 0, max = 0;
    int32_t on = 1;
    double min2 = 0, max2 = 0;
};

std::unique_ptr<CLibraryObject> Object(const std::string& orderNumber, std::vector<PointSizes> points = {})
{
    auto object = std::make_unique<CLibraryObject>();
    object->m_strOrderNumber = orderNumber;
    for (const PointSizes& sizes : points) {
        CCadObjectConnectionPoint& point = object->m_ConnectionPoints.emplace_back();
        point.m_dMinSize = sizes.min;
        point.m_dMaxSize = sizes.max;
        point.m_bRange1On = sizes.on;
        // Range 2 counts as on exactly when min2 is non-zero, so {110, 0, 1, 20, 30} gives range 1
        // at 110 and range 2 from 20 to 30.
        point.m_bRange2On = sizes.min2 != 0;
        point.m_dMinSize2 = sizes.min2;
        point.m_dMaxSize2 = sizes.max2;
    }
    return object;
}

std::vector<std::string> OrderNumbers(const std::vector<CLibraryObject*>& objects)
{
    std::vector<std::string> numbers;
    for (const CLibraryObject* object : objects)
        numbers.push_back(object->m_strOrderNumber);
    return numbers;
}

std::vector<std::string> Labels(const std::vector<DiameterEntry>& entries)
{
    std::vector<std::string> labels;
    for (const DiameterEntry& entry : entries)
        labels.push_back(entry.label + "=" + std::to_string(entry.value));
    return labels;
}

} // namespace

TEST(RoundSizeTest, HalvesGoAwayFromZero)
{
    const struct {
        double size;
        int rounded;
    } cases[] = {{24.5, 25}, {25.5, 26}, {24.49, 24}, {-2.5, -3}, {0, 0}, {1e20, 2147483647}};
    // Halves round away from zero on both signs: 24.5 becomes 25 and -2.5 becomes -3. 1e20 clamps
    // to the largest int32, 2147483647.
    for (const auto& c : cases)
        EXPECT_EQ(RoundSize(c.size), c.rounded) << c.size;
}

TEST(BuildDiameterEntriesTest, KeysSortNumericallyWithQelLastAndPipeSizesRelabelled)
{
    LibraryObjectList catalogue;
    // Only the min size of range 1 makes keys, switched on or not; range 2
    // and max sizes make none. A later point with the same key overwrites.
    catalogue.push_back(Object("a", {{110}, {25, 0, 1, 500, 600}}));
    catalogue.push_back(Object("b", {{69}, {34, 90}, {46}}));
    catalogue.push_back(Object("c", {{63, 0, 0}, {125}, {24.5}}));
    catalogue.push_back(Object("d", {{114.3}}));
    // Keys come from the range 1 mins 110, 25, 69, 34, 46, 63, 125, 24.5 and 114.3. The 25 of
    // object a is overwritten by the 24.5 of the later object c, which shows 24 as label and value
    // while keyed as 25. Entries sort by key size, so DN 100 (d125) comes after DN 114. 34, 46 and
    // 69 follow all DN keys as QEL, and 63 and 125 get a DN label with their size in brackets.
    EXPECT_EQ(Labels(BuildDiameterEntries(catalogue)),
              (std::vector<std::string>{"DN 24=24", "DN 50 (d63)=63", "DN 110=110", "DN 114=114", "DN 100 (d125)=125",
                                        "QEL 34=34", "QEL 46=46", "QEL 69=69"}));
    // 24.5 and 25 share the key "DN 0025": the later point's value stays.
    catalogue.push_back(Object("e", {{25}}));
    EXPECT_EQ(Labels(BuildDiameterEntries(catalogue)).front(), "DN 20 (d25)=25");
    // An empty catalogue gives no entries.
    EXPECT_TRUE(BuildDiameterEntries({}).empty());
}

TEST(SortTest, MaingroupsByteWiseAndCategoriesUpperCasedWithUmlautAsU)
{
    std::vector<std::unique_ptr<CCadObjectMaingroup>> groups;
    // Group 3 has no EN name.
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{1, "b"}, {2, "B"}, {3, ""}, {4, "b"}}) {
        groups.push_back(std::make_unique<CCadObjectMaingroup>());
        groups.back()->m_nId = id;
        if (!name.empty())
            groups.back()->m_Names.insert_or_assign("EN", name);
    }
    // Main groups compare their EN names byte by byte, so "B" (0x42) precedes "b" (0x62), and
    // groups 1 and 4, which share a name, keep their input order.
    std::vector<int> groupIds;
    for (const CCadObjectMaingroup* group : SortMaingroups(groups, "EN"))
        groupIds.push_back(group->m_nId);
    EXPECT_EQ(groupIds, (std::vector<int>{3, 2, 1, 4}));  // missing name first, equal names stable

    std::vector<std::unique_ptr<CCadObjectCategory>> categories;
    // Rows hold the category id, its DE name and its main group id.
    const std::vector<std::tuple<int, std::string, int>> rows = {
        {10, "\xFC" "ber", 1}, {11, "Ventil", 2}, {12, "uaa", 1}, {13, "Tee", -1}, {14, "\xDC" "bergang", 2}};
    for (const auto& [id, name, group] : rows) {
        categories.push_back(std::make_unique<CCadObjectCategory>());
        categories.back()->m_nId = id;
        categories.back()->m_Names.insert_or_assign("DE", name);
        categories.back()->m_nMaingroupId = group;
    }
    CategoryMaingroups maingroups;
    std::vector<int> categoryIds;
    // Categories compare their DE names upper-cased, with the bytes \xFC and \xDC sorting as U, so
    // UAA precedes UBER because A is below B. The call also fills maingroups with each category's
    // main group id, including -1.
    for (const CCadObjectCategory* category : SortCategories(categories, "DE", maingroups))
        categoryIds.push_back(category->m_nId);
    EXPECT_EQ(categoryIds, (std::vector<int>{13, 12, 10, 14, 11}));  // TEE UAA UBER UBERGANG VENTIL
    EXPECT_EQ(maingroups, (CategoryMaingroups{{10, 1}, {11, 2}, {12, 1}, {13, -1}, {14, 2}}));
}

TEST(FilterLibraryObjectsTest, EachFilterAsATable)
{
    // The medium flags: min25max0 is water, range2holds25 is gas, range1off is all three, roundsUp
    // is sewage, and range20to30 has none, which still lists it in every drawing.
    LibraryObjectList catalogue;
    catalogue.push_back(Object("range20to30", {{20, 30}}));
    catalogue.push_back(Object("min25max0", {{25, 0}}));
    catalogue.push_back(Object("range2holds25", {{110, 0, 1, 20, 30}}));
    catalogue.push_back(Object("range1off", {{25, 0, 0}}));
    catalogue.push_back(Object("roundsUp", {{24.5, 0}}));
    // Categories reach main groups only through the maingroups table below; category 99 is absent
    // from it.
    catalogue[0]->m_nCategoryId = 10;  // main group 1
    catalogue[1]->m_nCategoryId = 20;  // main group 2
    catalogue[2]->m_nCategoryId = -1;
    catalogue[3]->m_nCategoryId = 99;  // no such category
    catalogue[0]->m_nSystemId = 2;
    catalogue[0]->m_nViewKind = 1;
    catalogue[1]->m_nViewKind = 2;
    catalogue[1]->m_bWater = 1;
    catalogue[2]->m_bGas = 1;
    catalogue[3]->m_bGas = catalogue[3]->m_bWater = catalogue[3]->m_bSewage = 1;
    catalogue[4]->m_bSewage = 1;
    catalogue[0]->m_Captions.insert_or_assign("EN", "Pipe");
    catalogue[1]->m_ShortNames.insert_or_assign("EN", "pipe");
    catalogue[2]->m_Captions.insert_or_assign("DE", "Pipe");
    const CategoryMaingroups maingroups = {{10, 1}, {20, 2}, {30, -1}};

    // The defaults filter nothing; each case changes one field of this copy and keeps the main
    // group map.
    const auto all = [&] {
        FilterValues values;
        values.categoryMaingroups = maingroups;
        return values;
    };
    // Diameter 25 matches range 1 from 20 to 30, min 25 with max 0, a switched-off range 1, and
    // 24.5 rounded up, but not range 2 from 20 to 30; diameter 30 matches only the 20-to-30 range.
    // Views 1 and 2 each drop the object set to the other view, and objects with an unset view
    // appear under both. Search is case-sensitive over the EN caption, the EN short name and the
    // order number, so "Pipe" misses the DE caption and the lower-case short name.
    const struct {
        const char* name;
        FilterValues filter;
        int32_t medium;
        std::vector<std::string> listed;
    } cases[] = {
        {"nothing chosen, no drawing", all(), kNoMedium,
         {"range20to30", "min25max0", "range2holds25", "range1off", "roundsUp"}},
        {"diameter 25", [&] { auto f = all(); f.diameter = 25; return f; }(), kNoMedium,
         {"range20to30", "min25max0", "range1off", "roundsUp"}},
        {"diameter 30", [&] { auto f = all(); f.diameter = 30; return f; }(), kNoMedium, {"range20to30"}},
        {"category 20", [&] { auto f = all(); f.category = 20; return f; }(), kNoMedium, {"min25max0"}},
        {"main group 1", [&] { auto f = all(); f.maingroup = 1; return f; }(), kNoMedium, {"range20to30"}},
        {"main group -1 lists all", [&] { auto f = all(); f.maingroup = -1; return f; }(), kNoMedium,
         {"range20to30", "min25max0", "range2holds25", "range1off", "roundsUp"}},
        {"system 2", [&] { auto f = all(); f.system = 2; return f; }(), kNoMedium, {"range20to30"}},
        {"top view", [&] { auto f = all(); f.view = 1; return f; }(), kNoMedium,
         {"range20to30", "range2holds25", "range1off", "roundsUp"}},
        {"side view", [&] { auto f = all(); f.view = 2; return f; }(), kNoMedium,
         {"min25max0", "range2holds25", "range1off", "roundsUp"}},
        {"search is case-sensitive", [&] { auto f = all(); f.search = "Pipe"; return f; }(), kNoMedium,
         {"range20to30"}},
        {"search short name", [&] { auto f = all(); f.search = "pip"; return f; }(), kNoMedium, {"min25max0"}},
        {"search order number", [&] { auto f = all(); f.search = "ge2h"; return f; }(), kNoMedium,
         {"range2holds25"}},
        {"gas drawing", all(), 1, {"range20to30", "range2holds25", "range1off"}},
        {"water drawing", all(), 2, {"range20to30", "min25max0", "range1off"}},
        {"sewage drawing", all(), 3, {"range20to30", "range1off", "roundsUp"}},
        {"filters combine", [&] { auto f = all(); f.diameter = 25; f.view = 2; return f; }(), 2,
         {"min25max0", "range1off"}},
    };
    // Each case is named in the failure output.
    for (const auto& c : cases)
        EXPECT_EQ(OrderNumbers(FilterLibraryObjects(c.filter, c.medium, catalogue, "EN")), c.listed) << c.name;
}

// The shipped demo catalogue, as the pane sees it at start-up.
TEST(CatalogueFilterDemoTest, DiameterEntriesAndMediaOfTheDemoCatalogue)
{
    // The flag is saved and cleared so that LoadLibraryDatabase reads again even when an earlier
    // test already loaded; it is restored at the end.
    const bool wasLoaded = g_bLibraryDatabaseLoaded;
    g_bLibraryDatabaseLoaded = false;
    platform::SetProgramFolderForTesting(std::string(BRENVIK_PROGRAM_DIR) + "/");
    ASSERT_TRUE(LoadLibraryDatabase());

    std::vector<std::string> labels;
    for (const DiameterEntry& entry : BuildDiameterEntries(g_LibraryObjects))
        labels.push_back(entry.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"DN 25 (d32)", "DN 50 (d63)", "DN 75", "DN 80", "DN 90", "DN 100",
                                                "DN 104", "DN 107", "DN 110", "DN 114", "DN 117", "DN 118", "DN 122",
                                                "DN 100 (d125)", "DN 160", "QEL 34", "QEL 46", "QEL 69"}));

    FilterValues all;
    // Called only for the map it fills; the sorted list is discarded.
    SortCategories(g_Categories, "EN", all.categoryMaingroups);
    const auto count = [&](const FilterValues& filter, int32_t medium) {
        return FilterLibraryObjects(filter, medium, g_LibraryObjects, "EN").size();
    };
    // 56 objects: 6 for every medium, 21 water, 21 gas and water, 5 sewage, 3 gas.
    EXPECT_EQ(count(all, kNoMedium), 56u);
    // Gas: 6 + 21 + 3 = 30. Water: 6 + 21 + 21 = 48. Sewage: 6 + 5 = 11.
    EXPECT_EQ(count(all, 1), 30u);
    EXPECT_EQ(count(all, 2), 48u);
    EXPECT_EQ(count(all, 3), 11u);
    FilterValues valves = all;
    valves.maingroup = 3;
    // Every object listed under main group 3 must have a category mapped to 3, and at least one
    // object must be listed.
    for (const CLibraryObject* object : FilterLibraryObjects(valves, kNoMedium, g_LibraryObjects, "EN"))
        EXPECT_EQ(all.categoryMaingroups.at(object->m_nCategoryId), 3) << object->m_strOrderNumber;
    EXPECT_GT(count(valves, kNoMedium), 0u);

    // Restores the global state: frees the lists, removes the systems the loader left, and resets
    // the program folder and the loaded flag.
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
    platform::SetProgramFolderForTesting("");
    g_bLibraryDatabaseLoaded = wasLoaded;
}
