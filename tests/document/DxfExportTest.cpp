// The DXF of a drawing: records and numbers by hand-made symbols, the
// degenerate symbols that must not reach the file as "nan" or "inf", a
// failed save, and the sample drawings read back by ezdxf.

#include "DocumentFixtures.h"
#include "GermanLocale.h"
#include "FileText.h"
#include "TempFolder.h"

#include "document/DxfExport.h"

#include "catalog/CCadObjectArticle.h"
#include "platform/CSubProcess.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

using namespace document_fixtures;
using symbol_fixtures::AddArc;
using symbol_fixtures::AddBox;
using symbol_fixtures::AddCircle;
using symbol_fixtures::AddLine;
using symbol_fixtures::AddPolyline;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::TempFolder;

namespace {

// One entity: its type, then its group codes and values after the layer.
using Entity = std::vector<std::string>;

// The entity records between the section head and tail.
std::vector<Entity> EntitiesOf(const std::vector<std::string>& lines)
{
    std::vector<Entity> entities;
    for (std::size_t i = 4; i + 1 < lines.size() - 4; i += 2) {
        if (lines[i] == "0") {
            entities.push_back({lines[i + 1]});
            EXPECT_EQ(lines.at(i + 2), "8");
            EXPECT_EQ(lines.at(i + 3), "Polygon");
            i += 2;
        } else {
            entities.back().insert(entities.back().end(), {lines[i], lines[i + 1]});
        }
    }
    return entities;
}

std::vector<Entity> Export(const CBrenvikCADDoc& doc)
{
    return EntitiesOf(DxfExport::BuildDxfLines(doc));
}

class DxfExportTest : public DocumentTest {
protected:
    // Placed without info box, so the content starts at the symbol box.
    CCadObject& PlaceBare(CLibraryObject& library, double x, double y, double angle = 0)
    {
        CCadObject& object = Place(doc, library, x, y, angle);
        object.m_bShowInfoBox = 0;
        return object;
    }

    // A library object with the given shapes and size (owned by the
    // catalogue).
    CLibraryObject& AddSymbol(int32_t id, double width, double height)
    {
        CLibraryObject& library = AddLibrary(id, width, height);
        library.m_Shapes.clear();
        return library;
    }

    CBrenvikCADDoc doc;
};

TEST_F(DxfExportTest, AnEmptyDrawingIsTheBareSection)
{
    EXPECT_THAT(DxfExport::BuildDxfLines(doc),
                ElementsAre("0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"));
    const TempFolder folder;
    ASSERT_TRUE(DxfExport::SaveDxf(doc, folder / "empty.dxf"));
    EXPECT_EQ(testing_support::FileText(folder / "empty.dxf"), "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

// Lines spanning 200 x 100 in a 400 x 100 symbol: x is scaled by 2; the
// top-left corner of the content is x 0, and y is written negated (so the
// corner's y is "-0"; a rounding speck above 0 gives "0").
TEST_F(DxfExportTest, ScalesTheLineBoxToTheSymbolSize)
{
    CLibraryObject& library = AddSymbol(1, 400, 100);
    AddBox(library.m_Shapes, 200, 100);
    PlaceBare(library, 2500, 3000);
    EXPECT_THAT(Export(doc), ElementsAre(ElementsAre("LINE", "10", "0", "20", "-100", "11", "400", "21", "-100"),
                                         ElementsAre("LINE", "10", "400", "20", "-100", "11", "400", "21", "0"),
                                         ElementsAre("LINE", "10", "400", "20", "0", "11", "0", "21", "-0"),
                                         ElementsAre("LINE", "10", "0", "20", "-0", "11", "0", "21", "-100")));
}

TEST_F(DxfExportTest, NumbersIgnoreTheSessionLocale)
{
    CLibraryObject& library = AddSymbol(1, 25, 12.5);
    AddBox(library.m_Shapes, 25, 12.5);
    PlaceBare(library, 2500, 3000, 30);
    const auto inC = DxfExport::BuildDxfLines(doc);
    const testing_support::GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(DxfExport::BuildDxfLines(doc), inC);
    EXPECT_THAT(inC, Contains(HasSubstr(".")));
    EXPECT_THAT(inC, Each(Not(HasSubstr(","))));
}

// Turned by 90 degrees with the program's pi (3.1415926535), the far end of
// the bottom line lands a few billionths right of 0; radii and angles are
// written from the float shapes.
TEST_F(DxfExportTest, TurnsAboutTheLowerLeftCornerOfTheLineBox)
{
    CLibraryObject& turned = AddSymbol(1, 200, 100);
    AddLine(turned.m_Shapes, 0, 0, 200, 0);
    AddLine(turned.m_Shapes, 0, 100, 0, 0);
    AddCircle(turned.m_Shapes, 100, 50, 0.1f);
    AddArc(turned.m_Shapes, 0, 0, 10, 0, 45);
    // The turned box covers x 1000..1100, y 1100..1300; a small box at
    // (1000, 1000) makes that the content's top-left corner.
    PlaceBare(turned, 1000, 1000, 90);
    CLibraryObject& corner = AddSymbol(2, 10, 10);
    AddBox(corner.m_Shapes, 10, 10);
    PlaceBare(corner, 1000, 1000);

    const auto entities = Export(doc);
    ASSERT_EQ(entities.size(), 8u);
    EXPECT_THAT(entities[0], ElementsAre("LINE", "10", "0", "20", "-100", "11", "0.000000009", "21", "-300"));
    EXPECT_THAT(entities[2], ElementsAre("CIRCLE", "10", "50.0000000045", "20", "-199.9999999978", "40", "0.1000000015"));
    EXPECT_THAT(entities[3], ElementsAre("ARC", "10", "0", "20", "-100", "40", "10", "50", "-90", "51", "-45"));
}

// A polyline is open: one line per pair of vertices, none for one vertex.
TEST_F(DxfExportTest, PolylinesBecomeSingleLines)
{
    CLibraryObject& library = AddSymbol(1, 100, 100);
    AddBox(library.m_Shapes, 100, 100);
    AddPolyline(library.m_Shapes, {{0, 0}, {50, 0}, {50, 50}, {100, 50}});
    AddPolyline(library.m_Shapes, {{10, 10}});
    PlaceBare(library, 2500, 2500);
    const auto entities = Export(doc);
    ASSERT_EQ(entities.size(), 7u);
    EXPECT_THAT(entities[4], ElementsAre("LINE", "10", "0", "20", "-100", "11", "50", "21", "-100"));
    EXPECT_THAT(entities[6], ElementsAre("LINE", "10", "50", "20", "-50", "11", "100", "21", "-50"));
}

// Only line ends right of the middle move by the extra length.
TEST_F(DxfExportTest, VariableLengthStretchesTheRightEnds)
{
    CLibraryObject& pipe = AddSymbol(1, 100, 10);
    AddBox(pipe.m_Shapes, 100, 10);
    pipe.m_bVariableLength = 1;
    PlaceBare(pipe, 2500, 2500).m_dWidth = 150;
    const auto entities = Export(doc);
    ASSERT_EQ(entities.size(), 4u);
    EXPECT_THAT(entities[0], ElementsAre("LINE", "10", "0", "20", "-10", "11", "150", "21", "-10"));
    EXPECT_THAT(entities[2], ElementsAre("LINE", "10", "150", "20", "-0", "11", "0", "21", "-0"));
}

// Symbols without a line box or with a flat one keep scale 1 from 0; a
// shape with a value that is not finite is left out, the rest stays.
TEST_F(DxfExportTest, DegenerateSymbolsWriteOnlyFiniteNumbers)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(DxfObjectList&)> shapes;
        std::vector<Entity> expected;
    };
    const std::vector<Case> cases = {
        {"no line", [](DxfObjectList& s) { AddCircle(s, 5, 5, 2); },
         {{"CIRCLE", "10", "5", "20", "5", "40", "2"}}},
        {"flat line box", [](DxfObjectList& s) { AddLine(s, 0, 0, 20, 0); },
         {{"LINE", "10", "0", "20", "-0", "11", "10", "21", "-0"}}},
        {"infinite radius",
         [&](DxfObjectList& s) {
             AddBox(s, 10, 10);
             AddCircle(s, 5, 5, inf);
         },
         {}},
        {"undefined vertex",
         [&](DxfObjectList& s) {
             AddBox(s, 10, 10);
             AddPolyline(s, {{0, 0}, {nan, 5}, {10, 10}});
         },
         {}},
    };
    for (const Case& c : cases) {
        CBrenvikCADDoc drawing;
        CLibraryObject& library = AddSymbol(static_cast<int32_t>(g_LibraryObjects.size() + 1), 10, 10);
        c.shapes(library.m_Shapes);
        DrawingBuilder::AppendObject(drawing);
        symbol_fixtures::Place(*drawing.Objects().back(), &library, 0, 0);
        drawing.Objects().back()->m_bShowInfoBox = 0;
        const auto lines = DxfExport::BuildDxfLines(drawing);
        for (const std::string& line : lines)
            EXPECT_TRUE(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos) << c.name;
        auto entities = EntitiesOf(lines);
        if (c.expected.empty()) {
            // The box's four lines, the bad shape dropped.
            EXPECT_EQ(entities.size(), 4u) << c.name;
        } else {
            EXPECT_EQ(entities, c.expected) << c.name;
        }
    }
}

// An accessory symbol sits on its connection: the connection point (0, 10)
// of a 10 x 20 symbol, unturned at an open end, lands on the connection at
// (50, 40), so the symbol spans y 30..50 below the content's top.
TEST_F(DxfExportTest, SelectionLimitsObjectsButEveryAccessoryIsWritten)
{
    CLibraryObject& library = AddSymbol(1, 100, 100);
    AddBox(library.m_Shapes, 100, 100);
    PlaceBare(library, 0, 0);
    CCadObject& second = PlaceBare(library, 200, 0);
    DrawingBuilder::Select(doc, second);

    g_Articles.push_back(std::make_unique<CCadObjectArticle>());
    CCadObjectArticle& gasket = *g_Articles.back();
    gasket.m_nId = 77;
    gasket.m_nShowSymbol = 1;
    gasket.m_dSymbolHeight = 20;
    gasket.m_ConnectionPoint.m_dY = 10;
    AddLine(gasket.m_Shapes, 0, 0, 10, 0);
    AddLine(gasket.m_Shapes, 0, 20, 10, 20);
    DrawingBuilder::AppendConnection(doc);
    CConnectionEntry& entry = *doc.Connections().back();
    entry.m_dX = 50;
    entry.m_dY = 40;
    AddAccessory(entry.m_Accessories, 77, true);
    AddAccessory(entry.m_Accessories, 78, true);  // no such article

    const auto entities = Export(doc);
    ASSERT_EQ(entities.size(), 6u);
    EXPECT_THAT(entities[0], ElementsAre("LINE", "10", "200", "20", "-100", "11", "300", "21", "-100"));
    EXPECT_THAT(entities[4], ElementsAre("LINE", "10", "50", "20", "-50", "11", "60", "21", "-50"));
    EXPECT_THAT(entities[5], ElementsAre("LINE", "10", "50", "20", "-30", "11", "60", "21", "-30"));
}

// The symbol faces the object whose connection point lists the accessory,
// else the partner: two objects meet with points facing each other, so the
// two sides turn the symbol half a turn apart.
TEST_F(DxfExportTest, AnAccessorySymbolFacesTheSideThatListsIt)
{
    // The middle of the symbol's entities, relative to the connection.
    const auto symbolMiddle = [](const std::vector<Entity>& entities) {
        double x = 0, y = 0;
        int points = 0;
        for (const Entity& line : entities) {
            EXPECT_EQ(line.at(0), "LINE");
            for (std::size_t i = 1; i + 1 < line.size(); i += 2) {
                if (line[i] == "10" || line[i] == "11")
                    x += std::stod(line[i + 1]), ++points;
                else if (line[i] == "20" || line[i] == "21")
                    y += std::stod(line[i + 1]);
            }
        }
        // The connection at (100, 50) of the content is (100, -50) in the file.
        return std::pair{x / points - 100, y / points + 50};
    };
    enum class Listed { From, To, Neither };
    std::map<Listed, std::pair<double, double>> middles;
    for (const Listed listed : {Listed::From, Listed::To, Listed::Neither}) {
        FreeLibraryDatabase();
        DrawingBuilder::KeepObjects(doc);
        DrawingBuilder::RemoveConnections(doc);
        CLibraryObject& left = AddSymbol(1, 100, 100);
        CCadObjectConnectionPoint& fromPoint = symbol_fixtures::AddPoint(left, 1, 100, 50, 90);
        CLibraryObject& right = AddSymbol(2, 100, 100);
        CCadObjectConnectionPoint& toPoint = symbol_fixtures::AddPoint(right, 1, 0, 50, 270);
        if (listed == Listed::From)
            AddAccessory(fromPoint.m_Accessories, 77, true);
        if (listed == Listed::To)
            AddAccessory(toPoint.m_Accessories, 77, true);
        PlaceBare(left, 0, 0);
        PlaceBare(right, 100, 0);
        AddSymbolArticle(77, 10, 20, 0, 10);
        AddAccessory(AddEntry(doc, 100, 50, 1, 2).m_Accessories, 77, true);
        const auto entities = Export(doc);
        ASSERT_EQ(entities.size(), 4u) << "the symbol's box only";
        middles[listed] = symbolMiddle(entities);
    }
    // Turned by 270 degrees from the left object's point, by 90 from the
    // right one's: the box lies on either side of the connection.
    const auto [fromX, fromY] = middles[Listed::From];
    const auto [toX, toY] = middles[Listed::To];
    EXPECT_NEAR(fromX, -toX, 1e-6);
    EXPECT_NEAR(fromY, -toY, 1e-6);
    EXPECT_GT(std::abs(fromX) + std::abs(fromY), 4.0);
    EXPECT_NEAR(middles[Listed::Neither].first, toX, 1e-6);
    EXPECT_NEAR(middles[Listed::Neither].second, toY, 1e-6);
}

TEST_F(DxfExportTest, AFailedSaveIsReported)
{
    g_LanguageTable["LID_TXT_SAVEDXF_FAILED"] = "DXF not saved";
    const TempFolder folder;
    EXPECT_FALSE(DxfExport::SaveDxf(doc, folder / "missing/drawing.dxf"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "DXF not saved");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// Each sample drawing of the demo catalogue, read back by ezdxf.
TEST_F(DxfExportTest, SampleDrawingsReadBackCleanInAnotherReader)
{
    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
    struct Sample {
        const char* file;
        std::map<std::string, std::string> expected;
    };
    // Counts and the first line's ends as ezdxf reads them (y upwards).
    const std::vector<Sample> samples = {
        {"Abwasserkanal.bv2",
         {{"LINE", "52"}, {"ARC", "0"}, {"CIRCLE", "2"}, {"first_line", "326.44 -2473 1313.56 -2473"}}},
        {"Gas-Hausanschluss.bv2",
         {{"LINE", "68"}, {"ARC", "0"}, {"CIRCLE", "2"}, {"first_line", "200 -8682 4200 -8682"}}},
        {"Wasserleitung.bv2", {{"LINE", "211"}, {"ARC", "5"}, {"CIRCLE", "3"}, {"first_line", "200 -456 2200 -456"}}},
    };
    const TempFolder folder;
    for (const Sample& sample : samples) {
        CBrenvikCADDoc drawing;
        ASSERT_TRUE(drawing.OnOpenDocument(std::string(BRENVIK_SOURCE_DIR) + "/data/samples/" + sample.file));
        const std::string dxf = folder / (std::string(sample.file) + ".dxf");
        const std::string summary = dxf + ".txt";
        ASSERT_TRUE(DxfExport::SaveDxf(drawing, dxf));
        CSubProcess reader;
        ASSERT_TRUE(reader.RunAndWait("/usr/bin/python3",
                                      {std::string(BRENVIK_SOURCE_DIR) + "/tests/document/dxf_summary.py", dxf, summary},
                                      ""));
        ASSERT_EQ(reader.GetExitCode(), 0u) << sample.file;
        std::map<std::string, std::string> found;
        std::ifstream in(summary);
        for (std::string key, value; in >> key && std::getline(in, value);)
            found[key] = value.substr(1);
        EXPECT_EQ(found["audit_errors"], "0") << sample.file;
        EXPECT_EQ(found["layers"], "Polygon") << sample.file;
        EXPECT_EQ(found["nonfinite"], "0") << sample.file;
        for (const auto& [key, value] : sample.expected)
            EXPECT_EQ(found[key], value) << sample.file << " " << key;
    }
}

} // namespace
