// The shipped sample drawings are what the program draws and saves from
// their gestures today, and each opens as the network it shows.

#include "SampleDrawings.h"

#include "ScriptedUi.h"
#include "TempFolder.h"

#include "catalog/CatalogueDatabase.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The shipped samples are read from data/samples under BRENVIK_SOURCE_DIR, while fresh ones are
// written to a temporary folder.
const std::string kSamplesFolder = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/";

class SampleDrawingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every test needs the library database loaded. If loading fails the test stops here, and
        // TearDown frees the database again.
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
    }
    void TearDown() override { FreeLibraryDatabase(); }

    // ScriptedUi collects the messages the program would show, and the second test expects that
    // list to stay empty.
    testing_support::ScriptedUi ui;
};

TEST_F(SampleDrawingsTest, DrawingThemAgainGivesTheShippedFiles)
{
    testing_support::TempFolder folder;
    // Every sample is written afresh so each one can be compared byte for byte with its shipped
    // copy.
    WriteSampleDrawings(folder.Path());
    for (const SampleDrawing& sample : SampleDrawings()) {
        std::vector<uint8_t> drawn, shipped;
        ASSERT_TRUE(platform::ReadFileBytes(folder / sample.fileName, drawn)) << sample.fileName;
        ASSERT_TRUE(platform::ReadFileBytes(kSamplesFolder + sample.fileName, shipped)) << sample.fileName;
        // Comparing whole byte vectors keeps a failure to one line per file instead of one per
        // differing byte.
        EXPECT_TRUE(drawn == shipped)
            << sample.fileName << " differs from what the program draws now; draw the samples again with "
            << "\"sample_drawings <build>/bin/BrenvikCAD.db data/samples\" and look at them before committing";
    }
}

// Opened, every sample is one network: every piece is joined to another,
// and the only open ends are the ones the network is meant to have (the
// hydrant's two outlets among them).
TEST_F(SampleDrawingsTest, EachOpensAsAConnectedNetwork)
{
    struct Expected {
        std::string fileName;
        size_t pieces;
        size_t joints;
        size_t openEnds;
        size_t dimensions;
        int32_t medium;
    };
    // Each row gives the pieces, joints, open ends, dimensions and medium expected after opening.
    // For the water drawing, 15 joints is the fewest that can link 16 pieces into one network.
    const std::vector<Expected> table = {
        {"Wasserleitung.bv2", 16, 15, 3, 1, 2},
        {"Gas-Hausanschluss.bv2", 6, 5, 3, 0, 1},
        {"Abwasserkanal.bv2", 5, 4, 4, 1, 3},
    };
    // The table must have a row for each sample, so adding a sample without a row fails here.
    ASSERT_EQ(table.size(), SampleDrawings().size());
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.fileName);
        CBrenvikCADDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kSamplesFolder + expected.fileName));
        EXPECT_TRUE(ui.Messages().empty()) << "opening asked or reported something";
        EXPECT_EQ(doc.Objects().size(), expected.pieces);
        EXPECT_EQ(doc.Dimensions().size(), expected.dimensions);
        EXPECT_EQ(doc.m_nMedium, expected.medium);
        size_t joints = 0, openEnds = 0;
        std::set<int32_t> joined;
        for (const auto& entry : doc.Connections()) {
            if (entry->IsOpenEnd()) {
                ++openEnds;
            } else {
                ++joints;
                joined.insert(entry->m_nFromObject);
                joined.insert(entry->m_nToObject);
            }
        }
        EXPECT_EQ(joints, expected.joints);
        EXPECT_EQ(openEnds, expected.openEnds);
        // Every piece named on either side of a joint enters the set once, so the set holds all
        // the pieces only if none is left unjoined.
        EXPECT_EQ(joined.size(), expected.pieces) << "a piece joined to nothing";
    }
}

} // namespace
