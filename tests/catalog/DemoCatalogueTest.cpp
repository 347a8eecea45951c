// The demo catalogue as the program finds it beside itself: loaded through
// LoadLibraryDatabase from the build's program folder, with the companion
// files keyed by the same order numbers.
#include "catalog/CatalogueDatabase.h"

#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

const std::string kProgramFolder = std::string(BRENVIK_PROGRAM_DIR) + "/";

class DemoCatalogueTest : public testing::Test {
protected:
    // The program reads its catalogue once per process; each test here reads
    // it afresh and leaves the flag as it found it for the other tests.
    void SetUp() override
    {
        m_wasLoaded = g_bLibraryDatabaseLoaded;
        g_bLibraryDatabaseLoaded = false;
        platform::SetProgramFolderForTesting(kProgramFolder);
        ASSERT_TRUE(LoadLibraryDatabase());
    }
    void TearDown() override
    {
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
        platform::SetProgramFolderForTesting("");
        g_bLibraryDatabaseLoaded = m_wasLoaded;
    }

    static const CLibraryObject& Object(int32_t id)
    {
        const CLibraryObject* object = FindLibraryObject(id);
        if (!object)
            throw std::runtime_error("no library object " + std::to_string(id));
        return *object;
    }

    // Every order number of the catalogue, as stored.
    static std::set<std::string> OrderNumbers()
    {
        std::set<std::string> numbers;
        for (const auto& object : g_LibraryObjects)
            numbers.insert(object->m_strOrderNumber);
        for (const auto& article : g_Articles)
            numbers.insert(article->m_strOrderNumber);
        return numbers;
    }

    bool m_wasLoaded = false;
};

TEST_F(DemoCatalogueTest, HoldsTheWholeRange)
{
    EXPECT_EQ(g_LibraryObjects.size(), 56u);
    EXPECT_EQ(g_Articles.size(), 18u);
    EXPECT_EQ(g_Categories.size(), 23u);
    EXPECT_EQ(g_Maingroups.size(), 6u);
    EXPECT_EQ(g_Articlegroups.size(), 3u);
    ASSERT_EQ(g_Languages.size(), 4u);
    EXPECT_EQ(g_Languages[3]->m_strCode, "SI");
    // Upper-cased order: "avKanal" between "AV-Guss" and "OSKA", not last.
    EXPECT_EQ(g_CadSystems.GetSortedNames(), (std::vector<std::string>{"AV-Guss", "avKanal", "OSKA", "QEL"}));
    EXPECT_EQ(g_CadSystems.m_nLastId, 4);
    // Every text exists in the three languages the program offers, accessories included.
    EXPECT_EQ(Object(101).m_ShortNames.at("NL"), "PE-110-d110 SDR 11");
    EXPECT_EQ(Object(108).m_ShortNames.at("NL"), "QEL-34");
    EXPECT_EQ(Object(301).m_Captions.at("NL"),
              "Zachtdichtende schuifafsluiter DN100 PN16, flensuitvoering, korte bouwlengte");
    EXPECT_EQ(FindArticle(1008)->m_Captions.at("NL"), "Straatpot");
    EXPECT_EQ(FindCategory(90)->m_nMaingroupId, -1);
    EXPECT_EQ(Object(902).m_nCategoryId, -1);
    EXPECT_TRUE(Object(902).m_ConnectionPoints.empty());
}

TEST_F(DemoCatalogueTest, PointsFaceOutwardWithTheirSizeRanges)
{
    // The electrofusion coupler: d110, PN 10 to 16, SDR 11 to 17, west and east.
    const CLibraryObject& coupler = Object(206);
    ASSERT_EQ(coupler.m_ConnectionPoints.size(), 2u);
    const CCadObjectConnectionPoint& west = coupler.m_ConnectionPoints[0];
    EXPECT_EQ(west.m_nType, 11);
    EXPECT_EQ(west.m_dX, 0);
    EXPECT_EQ(west.m_dY, 90);  // the middle of the body, below the terminal pins
    EXPECT_EQ(west.m_dAngle, 270);
    EXPECT_EQ(coupler.m_ConnectionPoints[1].m_dX, coupler.m_dWidth);
    EXPECT_EQ(coupler.m_ConnectionPoints[1].m_dAngle, 90);
    EXPECT_TRUE(west.m_bRange1On && west.m_bRange2On && west.m_bRange3On);
    EXPECT_EQ(west.m_dMinSize, 110);
    EXPECT_EQ(west.m_dMaxSize, 0);
    EXPECT_EQ(std::pair(west.m_dMinSize2, west.m_dMaxSize2), std::pair(10.0, 16.0));
    EXPECT_EQ(std::pair(west.m_dMinSize3, west.m_dMaxSize3), std::pair(11.0, 17.0));

    // The 90 degree bend leaves downwards at the bottom edge (y measured down).
    const CCadObjectConnectionPoint& outlet = Object(201).m_ConnectionPoints[1];
    EXPECT_EQ(std::tuple(outlet.m_dX, outlet.m_dY, outlet.m_dAngle), std::tuple(245.0, 300.0, 180.0));
    EXPECT_EQ(Object(202).m_ConnectionPoints[1].m_dAngle, 135);

    // The universal end cap keeps its sizes but does not compare them.
    const CCadObjectConnectionPoint& cap = Object(901).m_ConnectionPoints[0];
    EXPECT_FALSE(cap.m_bRange1On);
    EXPECT_EQ(std::pair(cap.m_dMinSize, cap.m_dMaxSize), std::pair(90.0, 225.0));

    // The transition coupling the connection rule knows by its order number.
    EXPECT_EQ(Object(407).m_strOrderNumber, "648 207 5113");
    EXPECT_EQ(Object(407).m_ConnectionPoints[0].m_nType, 6);
}

TEST_F(DemoCatalogueTest, VariableLengthsKeepTheirFixedPart)
{
    const CLibraryObject& piece = Object(307);
    EXPECT_TRUE(piece.m_bVariableLength);
    EXPECT_EQ(piece.m_dWidth - piece.m_dFixedPart, 900);
    EXPECT_EQ(piece.m_dMinWidth - piece.m_dFixedPart, 200);
    EXPECT_EQ(piece.m_dMaxWidth - piece.m_dFixedPart, 5000);
    const CLibraryObject& sewer = Object(113);
    EXPECT_EQ(sewer.m_dWidth - sewer.m_dFixedPart, 1000);
    EXPECT_EQ(Object(101).m_dFixedPart, 0);
    EXPECT_FALSE(Object(201).m_bVariableLength);
}

TEST_F(DemoCatalogueTest, PicturesResolveBesideTheProgramExceptTheMissingOne)
{
    // A subfolder named with a backslash, as the catalogue stores it.
    EXPECT_EQ(Object(301).GetImagePath(false, false), "valves\\gate_valve_dn100.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(Object(301).GetImagePath(false, true)));
    EXPECT_TRUE(std::filesystem::is_regular_file(Object(304).GetImagePath(true, true)));
    // Named but not shipped: the one picture the demo leaves out.
    std::vector<int32_t> missing;
    for (const auto& object : g_LibraryObjects) {
        for (bool image3D : {false, true}) {
            const std::string path = object->GetImagePath(image3D, true);
            if (!object->GetImagePath(image3D, false).empty() && !std::filesystem::is_regular_file(path))
                missing.push_back(object->m_nId);
        }
    }
    EXPECT_EQ(missing, std::vector<int32_t>{205});
}

TEST_F(DemoCatalogueTest, WarningsNameTextsOfEveryShippedLanguage)
{
    // "[key]" shows the language text "DLG_MSG_KEY".
    std::set<std::string> keys;
    for (const auto& object : g_LibraryObjects) {
        const std::string& warning = object->m_strWarning;
        if (warning.size() > 2 && warning.front() == '[' && warning.back() == ']')
            keys.insert("DLG_MSG_" + ccMakeUpper(warning.substr(1, warning.size() - 2)));
    }
    EXPECT_EQ(keys, (std::set<std::string>{"DLG_MSG_GASVALVE", "DLG_MSG_TRANSITION"}));
    std::vector<std::string> languageFiles;
    for (const auto& entry : std::filesystem::directory_iterator(kProgramFolder)) {
        if (entry.path().extension() == ".LNG")
            languageFiles.push_back(entry.path().filename().string());
    }
    EXPECT_GE(languageFiles.size(), 3u);
    for (const std::string& file : languageFiles) {
        ccLoadLanguageFileFrom(kProgramFolder, file);
        for (const std::string& key : keys)
            EXPECT_FALSE(g_LanguageTable[key].empty()) << file << " lacks " << key;
    }
    g_LanguageTable.clear();

    // The two views of one hydrant share the order number, and so the switch
    // that silences their long warning.
    EXPECT_EQ(Object(304).m_strOrderNumber, Object(305).m_strOrderNumber);
    EXPECT_EQ(Object(304).m_strWarning, Object(305).m_strWarning);
    EXPECT_GT(Object(304).m_strWarning.size(), 255u);
}

TEST_F(DemoCatalogueTest, CompanionFilesAreKeyedByTheCatalogueOrderNumbers)
{
    const std::set<std::string> numbers = OrderNumbers();

    // "AltDesc.tab": Windows-1252 lines "order number TAB text" ending in CR LF.
    std::string table;
    ASSERT_TRUE(platform::ReadFileBytes(kProgramFolder + "AltDesc.tab", table));
    ASSERT_TRUE(table.ends_with("\r\n"));
    EXPECT_NE(table.find("S\xFC" "d"), std::string::npos);  // a Windows-1252 umlaut, not UTF-8
    std::size_t entries = 0;
    for (std::size_t start = 0; start < table.size(); ++entries) {
        const std::size_t end = table.find("\r\n", start);
        const std::string line = table.substr(start, end - start);
        ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
        ASSERT_EQ(line.find('\n'), std::string::npos);
        EXPECT_TRUE(numbers.count(line.substr(0, line.find('\t')))) << line;
        start = end + 2;
    }
    EXPECT_GE(entries, 3u);

    // The tender texts look products up by the order number without blanks.
    std::set<std::string> digits;
    for (std::string number : numbers) {
        number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
        digits.insert(number);
    }
    for (const char* language : {"DE", "EN"}) {
        pugi::xml_document document;
        const std::string path = kProgramFolder + "BrenvikCADTTF_" + language + ".xml";
        ASSERT_TRUE(document.load_file(path.c_str())) << path;
        std::set<std::string> products;
        for (pugi::xml_node group : document.child("root").child("subproductgroups").children()) {
            EXPECT_FALSE(std::string(group.child_value("title")).empty());
            for (pugi::xml_node product : group.child("products").children()) {
                const std::string number = product.child_value("Produktnummer");
                EXPECT_TRUE(digits.count(number)) << language << " " << number;
                EXPECT_TRUE(products.insert(number).second) << language << " " << number << " twice";
                EXPECT_STREQ(product.child_value("SubProdCatSupLab"), "Aldervane Rohrwerke");
            }
        }
        EXPECT_GT(products.size(), digits.size() / 2) << language;
        EXPECT_EQ(products.count("6482010110"), 0u) << "the 90 degree bend has no tender text on purpose";
    }
}

} // namespace
